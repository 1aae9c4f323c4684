// The settings store: values as Windows-1252 bytes, one-level sections and
// keys, names that ignore case, deletes that report what is missing.
#include "platform/settings/settings.h"
#include "platform/vb/vb.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using testsupport::errorOf;

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        file = m_tmp.path().toStdString() + "/store/test.ini";
        settings::setStoreFile(file);
    }
    void TearDown() override { settings::setStoreFile({}); }

    // What the file holds, read by Qt directly.
    QStringList groups() const { return QSettings(QString::fromStdString(file), QSettings::IniFormat).childGroups(); }
    QStringList keysOf(const QString& group) const
    {
        QSettings s(QString::fromStdString(file), QSettings::IniFormat);
        s.beginGroup(group);
        return s.childKeys() + s.childGroups();
    }

    QTemporaryDir m_tmp;
    std::string file;
};

TEST_F(SettingsStore, ValuesRoundTripAsBytes)
{
    const std::string values[] = {
        "",
        "plain",
        "  leading and trailing  ",
        "a, b, c",
        "key=value; comment # not",
        "\"quoted\"",
        "@Variant(not one)",
        "back\\slash/and/slash",
        std::string("nul\0inside", 10),
        "tab\tand\r\nline",
        "\xF9\xFA\xFB\xFC\xFD\xFE\xFF markers",
        "\x80 5 \x96 caf\xE9 \x81\x8D\x8F\x90\x9D",
    };
    const auto key = [](int i) { return std::string("k").append(std::to_string(i)); };
    int n = 0;
    for (const std::string& v : values) settings::SaveSetting("Values", key(n++), v);
    n = 0;
    for (const std::string& v : values) EXPECT_EQ(settings::GetSetting("Values", key(n++), "default"), v);
}

TEST_F(SettingsStore, MissingGivesTheDefault)
{
    EXPECT_EQ(settings::GetSetting("Nowhere", "Nothing"), "");
    EXPECT_EQ(settings::GetSetting("Nowhere", "Nothing", "fallback"), "fallback");
    settings::SaveSetting("Logo", "File", "logo.bmp");
    EXPECT_EQ(settings::GetSetting("Logo", "Other", "fallback"), "fallback");
    EXPECT_EQ(settings::GetSetting("Logo", "", "fallback"), "fallback");
    EXPECT_EQ(errorOf([] { settings::SaveSetting("", "k", "v"); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { settings::SaveSetting("s", "", "v"); }), vb::ErrInvalidCall);
}

TEST_F(SettingsStore, SlashesStayInsideOneName)
{
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Printer Drawings", "a", "plain"},         {"Printer Drawings", "a/b", "slash"},
        {"Printer Drawings", "a\\b", "backslash"},  {"Printer Drawings", "a%2Fb", "percent"},
        {"Printer/Drawings", "a", "slash section"}, {"Printer\\Drawings", "a/b", "backslash section"},
    };
    for (const auto& c : cases) settings::SaveSetting(c.section, c.key, c.value);
    for (const auto& c : cases) EXPECT_EQ(settings::GetSetting(c.section, c.key), c.value) << c.section << " " << c.key;

    // Three sections, none nested, and no sub-groups inside them.
    EXPECT_EQ(groups().size(), 3) << groups().join(QStringLiteral("|")).toStdString();
    for (const QString& g : groups()) {
        QSettings s(QString::fromStdString(file), QSettings::IniFormat);
        s.beginGroup(g);
        EXPECT_TRUE(s.childGroups().isEmpty()) << g.toStdString();
    }
}

TEST_F(SettingsStore, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    settings::SaveSetting("frmOpenProject", "LastProject", "Job 1");
    EXPECT_EQ(settings::GetSetting("FRMOPENPROJECT", "lastproject"), "Job 1");
    settings::SaveSetting("FrmOpenProject", "LASTPROJECT", "Job 2");
    EXPECT_EQ(settings::GetSetting("frmOpenProject", "LastProject"), "Job 2");
    EXPECT_EQ(groups(), QStringList{QStringLiteral("frmOpenProject")});
    EXPECT_EQ(keysOf(QStringLiteral("frmOpenProject")), QStringList{QStringLiteral("LastProject")});
}

TEST_F(SettingsStore, DeleteKeyOrSection)
{
    settings::SaveSetting("frmSLMenu", "MenuStyle", "1");
    settings::SaveSetting("frmSLMenu", "Left", "10");
    settings::SaveSetting("Logo", "File", "x");

    settings::DeleteSetting("FRMSLMENU", "menustyle");
    EXPECT_EQ(settings::GetSetting("frmSLMenu", "MenuStyle", "gone"), "gone");
    EXPECT_EQ(settings::GetSetting("frmSLMenu", "Left"), "10");

    settings::DeleteSetting("frmSLMenu");
    EXPECT_EQ(settings::GetSetting("frmSLMenu", "Left", "gone"), "gone");
    EXPECT_EQ(settings::GetSetting("Logo", "File"), "x");

    // Deleting what is not there is an error, as it was in the registry.
    EXPECT_EQ(errorOf([] { settings::DeleteSetting("frmSLMenu"); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { settings::DeleteSetting("Logo", "Nothing"); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([] { settings::DeleteSetting(""); }), vb::ErrInvalidCall);
    EXPECT_EQ(settings::GetSetting("Logo", "File"), "x");
}

TEST_F(SettingsStore, UnwritableFileIsReported)
{
    const std::string blocker = m_tmp.path().toStdString() + "/plainfile";
    std::ofstream(blocker) << "x";
    settings::setStoreFile(blocker + "/test.ini");   // a file stands where the folder should be
    EXPECT_EQ(errorOf([] { settings::SaveSetting("s", "k", "v"); }), vb::ErrPathFileAccess);
}

TEST(SettingsDefaultStore, LivesInTheConfigLocationUnderTheApplicationName)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", tmp.path().toUtf8().constData(), 1);
    settings::setStoreFile({});

    const std::string expected = tmp.path().toStdString() + "/eQuarro/eQUARRO for Windows.ini";
    const std::string used = settings::storeFile();
    settings::SaveSetting("frmSLMenu", "MenuStyle", "0");
    const std::string back = settings::GetSetting("frmSLMenu", "MenuStyle");
    const bool written = QFile::exists(QString::fromStdString(expected));

    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(used, expected);
    EXPECT_EQ(back, "0");
    EXPECT_TRUE(written);
}

}   // namespace
