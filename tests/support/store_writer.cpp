// Writes to a Pawlet database as fast as it can, printing the number of commits
// after each, until it is killed. The crash test kills it mid-write.
#include "chat_store.h"
#include "config_store.h"
#include "reminder_store.h"
#include "storage.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_writer <database file>\n");
        return 2;
    }
    Storage store(QString::fromLocal8Bit(argv[1]));
    for (qint64 n = 1;; ++n) {
        Reminder r;
        r.title = QStringLiteral("reminder %1 ").arg(n).repeated(20);
        ReminderStore(store.db()).put(r);
        ChatMessage m;
        m.id = QString::number(n);
        m.text = QStringLiteral("message %1 ").arg(n).repeated(50);
        ChatStore(store.db()).put(m);
        PetConfig c = ConfigStore(store.db()).first().value_or(PetConfig{});
        c.positionX = double(n);
        ConfigStore(store.db()).put(c);
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}
