#include "app/frmStartUp.h"

#include "catalog/partdata/FLDATUTILS.h"
#include "common/NEW_UTILS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "platform/optlib/optlib.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace frmStartUpLogic {

namespace {
constexpr std::size_t kCodeStart = 512;     // byte 513
constexpr std::size_t kCodeLength = 50;     // to byte 562
constexpr std::size_t kOptionByte = 1301;   // byte 1302
const char kFieldEnd = static_cast<char>(250);
}   // namespace

EditionFields ParseEditionFields(const std::string& codeBytes, char option)
{
    EditionFields f;
    const std::string code = codeBytes.substr(0, std::min(codeBytes.size(), kCodeLength));
    const std::size_t end = code.find(kFieldEnd);
    std::string text = end == std::string::npos ? std::string() : code.substr(0, end);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    f.editionCode = text.empty() ? std::string("BRENTAX") : text;
    f.editionOptionP = option == 'P';
    return f;
}

EditionFields ParseEditionFile(const std::string& bytes)
{
    std::string code(kCodeLength, '\0');
    for (std::size_t i = 0; i < kCodeLength && kCodeStart + i < bytes.size(); ++i) code[i] = bytes[kCodeStart + i];
    return ParseEditionFields(code, bytes.size() > kOptionByte ? bytes[kOptionByte] : '\0');
}

void ApplyEdition(const EditionFields& fields)
{
    gbl::EditionCode = fields.editionCode;
    gbl::CbrentaxEdition = gbl::EditionCode == "CBRENTAX" ? -1 : 0;
    gbl::EditionOptionP = fields.editionOptionP ? -1 : 0;
    gbl::ReportBrandName = gbl::EditionCode != "BRENTAX" ? "eQuarro" : "";
}

void ReadEdition()
{
    // The general start-up opens "viverodu.fle" (created empty when missing) as
    // its scratch file; the edition fields are read from that open file.
    VBGENIN::prologue_VBGENIN();
    std::int32_t number = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("viverodu.fle", number, "");
    std::string code(kCodeLength, '\0');
    VBREWRDA::GET_TEXT(number, static_cast<std::int32_t>(kCodeStart), code);
    std::string option(1, '\0');
    VBREWRDA::GET_TEXT(number, static_cast<std::int32_t>(kOptionByte), option);
    ApplyEdition(ParseEditionFields(code, option[0]));
    // The edition decides the catalog column positions read from now on.
    FLDATUTILS::FLDATUTILS_PROLOGUE();
}

void SetUpOptimiserBuffer()
{
    // A buffer reserved for the library and used by nothing else.
    static std::array<unsigned char, 65536> buffer{};
    (void)optlib::C_SETUP_BUF(buffer.data() + 4);
}

void ResetUnitState()
{
    gbl::MetricMode = 0;
    gbl::MetricFactor = 1.0;
}

void CreateProjectsFolder(const std::string& dataFolder)
{
    try {
        files::makeDirs(files::resolve("Projects", dataFolder));
    } catch (...) {
        // An existing or uncreatable folder is not an error here.
    }
}

void PrepareDataFolder(const std::string& dataFolder)
{
    std::error_code ec;
    std::filesystem::current_path(dataFolder, ec);
    std::string folder = dataFolder;
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
    gbl::DefaultDataFolder = folder;
}

bool CanWriteFolder(const std::string& folder)
{
    // Asked of the file system itself: permissions, read-only mounts and
    // access lists all answer the same way here.
    const std::string probe =
        (std::filesystem::path(folder) / (".equarro-write-test-" + std::to_string(static_cast<long>(::getpid()))))
            .string();
    std::FILE* f = std::fopen(probe.c_str(), "wx");
    if (!f) return false;
    std::fclose(f);
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

std::string StartRefusal(const std::string& dataFolder, bool firstInstance)
{
    if (!firstInstance)
        return "eQuarro is already running on the data folder " + dataFolder +
               ". Switch to that window, or start this one on another folder with --data-dir.";
    if (!CanWriteFolder(dataFolder))
        return "The data folder " + dataFolder +
               " cannot be written. eQuarro keeps its databases, projects and work files there: "
               "give yourself write access to it, or choose another folder with --data-dir. "
               "The program will close.";
    return {};
}

void ReportStartFailure(const std::string& text, bool windows)
{
    std::fprintf(stderr, "equarro: %s\n", vb::toTerminal(text).c_str());
    if (windows) ui::MsgBox(text, ui::vbCritical | ui::vbOKOnly);
}

struct SingleInstance::Impl {
    std::unique_ptr<QLockFile> lock;
    bool first = false;
};

std::string SingleInstance::lockPathFor(const std::string& dataFolder)
{
    const QString canonical = QDir(QString::fromStdString(dataFolder)).absolutePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return (QDir::tempPath() + "/equarro-" + QString::fromLatin1(hash) + ".lock").toStdString();
}

SingleInstance::SingleInstance(const std::string& dataFolder) : d(std::make_unique<Impl>())
{
    d->lock = std::make_unique<QLockFile>(QString::fromStdString(lockPathFor(dataFolder)));
    d->lock->setStaleLockTime(0);
    d->first = d->lock->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isFirst() const
{
    return d->first;
}

}   // namespace frmStartUpLogic
