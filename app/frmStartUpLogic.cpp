#include "app/frmStartUpLogic.h"

#include "catalog/FLDATUTILS.h"
#include "common/gbl.h"
#include "platform/optlib/optlib.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace frmStartUpLogic {

namespace {
constexpr std::size_t kCodeStart = 512;     // byte 513
constexpr std::size_t kCodeLength = 50;     // to byte 562
constexpr std::size_t kOptionByte = 1301;   // byte 1302
const char kFieldEnd = static_cast<char>(250);
}  // namespace

EditionFields ParseEditionFile(const std::string& bytes)
{
    EditionFields f;
    std::string code(kCodeLength, '\0');
    for (std::size_t i = 0; i < kCodeLength && kCodeStart + i < bytes.size(); ++i)
        code[i] = bytes[kCodeStart + i];
    const std::size_t end = code.find(kFieldEnd);
    std::string text = end == std::string::npos ? std::string() : code.substr(0, end);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    f.editionCode = text.empty() ? std::string("BRENTAX") : text;
    f.editionOptionP = bytes.size() > kOptionByte && bytes[kOptionByte] == 'P';
    return f;
}

void ApplyEdition(const EditionFields& fields)
{
    gbl::EditionCode = fields.editionCode;
    gbl::CbrentaxEdition = gbl::EditionCode == "CBRENTAX" ? -1 : 0;
    gbl::EditionOptionP = fields.editionOptionP ? -1 : 0;
    gbl::ReportBrandName = gbl::EditionCode != "BRENTAX" ? "eQuarro" : "";
}

void ReadEdition(const std::string& dataFolder)
{
    const std::string path = files::resolve("viverodu.fle", dataFolder);
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            // Opening a work file by name creates it when it is missing.
            std::ofstream create(path, std::ios::binary);
        }
    }
    ApplyEdition(ParseEditionFile(bytes));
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

bool SingleInstance::isFirst() const { return d->first; }

}  // namespace frmStartUpLogic
