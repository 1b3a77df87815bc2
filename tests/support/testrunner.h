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
// Makes a change to the form that no command named as a step of its history fail the test
// it happens in (runAll does this).
void failOnUnnamedChangesToTheForm();
// While one lives, the test sets its form up itself: its changes are no command's, and need
// no named step.
inline int settingUpDepth = 0; // the tests' own thread only
class SettingUp
{
public:
    SettingUp() { ++settingUpDepth; }
    ~SettingUp() { --settingUpDepth; }
    SettingUp(const SettingUp &) = delete;
    SettingUp &operator=(const SettingUp &) = delete;
};
// With the application object in place: runs every registered class, returns the failures.
int runAll(int argc, char **argv);

} // namespace vx::test

#define VX_TEST(Class)                                                                             \
    static const int vxTestRegistration_##Class =                                                  \
        vx::test::registerTest(#Class, [] { return static_cast<QObject *>(new Class); });
