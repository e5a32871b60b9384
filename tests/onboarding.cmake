# The first-run pages: their logic, and the real program's first run.
pawlet_test(tst_onboarding LABEL unit SOURCES unit/tst_onboarding.cpp LINKS pawlet_onboarding)
pawlet_test(tst_first_run LABEL e2e SOURCES e2e/tst_first_run.cpp support/pawlet_process.h support/atspi_control.h
    LINKS pawlet_common DEPENDS pawlet)
# The same on a desktop where no keyring answers; pawlet runs on a bus of its own.
pawlet_test(tst_no_keyring LABEL e2e SOURCES e2e/tst_no_keyring.cpp support/pawlet_process.h support/atspi_control.h
    support/keyring.h LINKS pawlet_config DEPENDS pawlet)
