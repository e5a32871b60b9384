# The global hotkey, the tray and the start at log-in.
pawlet_test(tst_hotkey_text LABEL unit SOURCES unit/tst_hotkey_text.cpp LINKS pawlet_system)
