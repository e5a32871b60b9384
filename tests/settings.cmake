# The settings page's own rows.
pawlet_test(tst_settings_page_state LABEL unit SOURCES unit/tst_settings_page_state.cpp support/temp_store.h
    LINKS pawlet_settings pawlet_quickaccess)
