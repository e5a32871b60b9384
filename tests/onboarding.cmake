# The first-run pages: their logic, and the real program's first run.
pawlet_test(tst_onboarding LABEL unit SOURCES unit/tst_onboarding.cpp LINKS pawlet_onboarding)
