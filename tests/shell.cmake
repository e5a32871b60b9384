# Tests of this feature: pawlet_test(…) lines (see tests/CMakeLists.txt)
