// Runs every test class of one executable: each class registers itself with VX_TEST.
#pragma once

#include <QObject>
#include <functional>

namespace vx::test {

using Factory = std::function<QObject *()>;
int registerTest(const char *name, Factory factory);
// Before the application object: the offscreen platform unless another is asked for, and
// 96 dots per inch.
void prepareTestPlatform();
// With the application object in place: runs every registered class, returns the failures.
int runAll(int argc, char **argv);

} // namespace vx::test

#define VX_TEST(Class)                                                                             \
    static const int vxTestRegistration_##Class =                                                  \
        vx::test::registerTest(#Class, [] { return static_cast<QObject *>(new Class); });
