// Test entry for suites that need a Qt application (offscreen).
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test starts with no user settings of its own (filters last used, filter sets, the
// export folder) and leaves none: a file of its own in a folder the run removes.
class FreshUserSettings : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &test) override
    {
        const QString file = m_dir.filePath(QStringLiteral("%1.%2.ini").arg(test.test_suite_name(), test.name()).remove(u'/'));
        QFile::remove(file);
        qputenv("VORNA_USER_SETTINGS", file.toLocal8Bit());
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUserSettings);
    return RUN_ALL_TESTS();
}
