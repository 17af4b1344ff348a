# GoogleTest and GoogleMock (libgtest.a, libgtest_main.a, libgmock.a, libgmock_main.a) for the suites
# that run under Wine.
RECIPE_PACKAGE=googletest
build_recipe() {
  cmake_build -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
}
