#include "platform/settings/settings.h"

#include "platform/vb/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <cstdlib>

namespace settings {

namespace {

std::string g_storeFile;   // empty: the default location

// The store is opened by file name every time, so no application object is
// needed and a change made by one call is seen by the next.
QString storePath()
{
    if (!g_storeFile.empty()) return QFile::decodeName(QByteArray::fromStdString(g_storeFile));
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) {
        const char* home = std::getenv("HOME");
        base = QFile::decodeName(home ? home : ".") + QStringLiteral("/.config");
    }
    return base + QStringLiteral("/eQuarro/eQUARRO for Windows.ini");
}

// Section and key are one level each: "/" and "\" would make sub-groups, so
// they are escaped, and "%" with them so the escape reads back unambiguously.
QString escapeName(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '%')
            out += "%25";
        else if (c == '/')
            out += "%2F";
        else if (c == '\\')
            out += "%5C";
        else
            out.push_back(c);
    }
    return vb::toQString(out);
}

// Registry names ignore case but keep the spelling they were created with:
// an existing name equal ignoring case is the one used.
QString existingName(const QStringList& names, const QString& wanted)
{
    if (names.contains(wanted)) return wanted;
    const std::string w = vb::fromQString(wanted);
    for (const QString& n : names)
        if (vb::equalsNoCase(vb::fromQString(n), w)) return n;
    return {};
}

[[noreturn]] void notFound(const std::string& section, const std::string& key)
{
    std::string what =
        key.empty() ? "section \"" + section + "\"" : "setting \"" + key + "\" of section \"" + section + "\"";
    vb::raise(vb::ErrInvalidCall, "There is no " + what + " to delete", "settings");
}

void checkWritten(QSettings& s)
{
    s.sync();
    if (s.status() != QSettings::NoError)
        vb::raise(vb::ErrPathFileAccess,
                  "The settings file \"" + vb::fromQString(s.fileName()) + "\" could not be written", "settings");
}

}   // namespace

std::string GetSetting(const std::string& section, const std::string& key, const std::string& defaultValue)
{
    if (section.empty() || key.empty()) return defaultValue;
    QSettings s(storePath(), QSettings::IniFormat);
    const QString group = existingName(s.childGroups(), escapeName(section));
    if (group.isEmpty()) return defaultValue;
    s.beginGroup(group);
    const QString name = existingName(s.childKeys(), escapeName(key));
    if (name.isEmpty()) return defaultValue;
    const QVariant v = s.value(name);
    // A value edited by hand with commas reads back as a list.
    if (v.metaType().id() == QMetaType::QStringList)
        return vb::fromQString(v.toStringList().join(QStringLiteral(", ")));
    return vb::fromQString(v.toString());
}

void SaveSetting(const std::string& section, const std::string& key, const std::string& value)
{
    if (section.empty() || key.empty()) vb::raise(vb::ErrInvalidCall);
    const QString path = storePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    QString group = existingName(s.childGroups(), escapeName(section));
    if (group.isEmpty()) group = escapeName(section);
    s.beginGroup(group);
    QString name = existingName(s.childKeys(), escapeName(key));
    if (name.isEmpty()) name = escapeName(key);
    s.setValue(name, vb::toQString(value));
    s.endGroup();
    checkWritten(s);
}

void DeleteSetting(const std::string& section, const std::string& key)
{
    if (section.empty()) vb::raise(vb::ErrInvalidCall);
    QSettings s(storePath(), QSettings::IniFormat);
    const QString group = existingName(s.childGroups(), escapeName(section));
    if (group.isEmpty()) notFound(section, key);
    if (key.empty()) {
        s.remove(group);
    } else {
        s.beginGroup(group);
        const QString name = existingName(s.childKeys(), escapeName(key));
        if (name.isEmpty()) notFound(section, key);
        s.remove(name);
        s.endGroup();
    }
    checkWritten(s);
}

void setStoreFile(const std::string& iniPath)
{
    g_storeFile = iniPath;
}

std::string storeFile()
{
    return QFile::encodeName(storePath()).toStdString();
}

}   // namespace settings
