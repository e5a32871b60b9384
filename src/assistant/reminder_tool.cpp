/*
 * Supplies the propose_reminder declaration the model is offered and recognises calls to it by
 * name.
 */
#include "reminder_tool.h"

// Appends bare JSON text with no separator around it, so the caller places it in its own tools
// list. The enum names are the ones ReminderProposal's reader accepts, so any other repeat value
// makes a proposal Unreadable. interval_hours is left out of required because only every_n_hours
// uses it.
void ReminderTool::appendDeclaration(QByteArray &out)
{
    // Each description tells the model what Pawlet needs; the time it works
    // `when` out from comes with each request (see AiNow).
    out.append(R"({"name":"propose_reminder","description":")"
               R"(Proposes a reminder to the user, who adds it with one click in the chat. Call it every )"
               R"(time the user asks to be reminded of something: nothing is stored until they accept.",)"
               R"("parameters":{"type":"object","properties":{)"
               R"("title":{"type":"string","description":"What to remind of, short, e.g. \"Stretch\"."},)"
               R"("when":{"type":"string","description":"The first reminder as an ISO 8601 local date )"
               R"(and time, YYYY-MM-DDTHH:MM, worked out from the user's words and the current local time )"
               R"(you were given."},)"
               R"("repeat":{"type":"string","enum":["once","every_n_hours","daily","weekly",)"
               R"("yearly_birthday"],"description":"How it repeats; yearly_birthday is every year on )"
               R"(that day, for a birthday."},)"
               R"("interval_hours":{"type":"integer","description":"With every_n_hours: the hours )"
               R"(between two reminders, 1 or more."}},)"
               R"("required":["title","when","repeat"]}})");
}

bool ReminderTool::isCalled(const ToolCall &call)
{
    // An exact, case-sensitive match against the same name the declaration gives.
    return call.name == QLatin1String(name);
}
