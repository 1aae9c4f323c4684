// Descriptions, glazing types and CAD key words of metal groups, catalog
// groups and the current project's own copies ("PRJ:" names).
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_support.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

using namespace support;

namespace {

bool isProjectGroup(const std::string& name)
{
    return vb::UCase(vb::Left(name, 4)) == "PRJ:";
}
std::string ownName(const std::string& name)
{
    return vb::Trim(name.substr(4));
}

std::shared_ptr<dao::Database> openProjectDatabase()
{
    std::string folder = files::resolve(gbl::ProjectFolder);
    return dao::Database::open(files::insideFolder(folder, gbl::CurrentProject + ".mdb"));
}

struct ProjectGroup {
    bool found = false;
    std::string data;
    std::string original;
};

ProjectGroup readProjectGroup(const std::string& name)
{
    ProjectGroup g;
    auto db = openProjectDatabase();
    auto rs = db->openRecordset("SELECT * FROM MetalGroups WHERE MetalGroup = ?", dao::RecordsetType::Snapshot,
                                {dao::Value(name)});
    if (!rs->eof()) {
        g.found = true;
        g.data = modGblProcs::NullToString(rs->field("MetalGroupData"));
        g.original = modGblProcs::NullToString(rs->field("OriginalMetalGroup"));
    }
    rs->close();
    db->close();
    return g;
}

// Looks a column up in one table, then (for a name it lacks) "DESCRIP" of
// WINDOW GROUP; both tables are closed afterwards.
std::string catalogDescription(const std::string& name, const char* table, const char* column)
{
    open(table);
    std::string answer = field(name, table, column);
    if (answer == NotFound) {
        open("WINDOW GROUP");
        answer = field(name, "WINDOW GROUP", "DESCRIP");
    }
    modGblProcs::CloseCatalog(table);
    modGblProcs::CloseCatalog("WINDOW GROUP");
    return answer == NotFound ? std::string("UNKNOWN") : answer;
}

std::string describe(const std::string& METAL_GRP_NAME, const char* table, const char* column, long dataField,
                     int dataDelimiter)
{
    if (!isProjectGroup(METAL_GRP_NAME)) return catalogDescription(METAL_GRP_NAME, table, column);
    ProjectGroup g = readProjectGroup(ownName(METAL_GRP_NAME));
    std::string answer;
    if (g.found) {
        answer = text::delimitedField(g.data, dataField, text::chr(dataDelimiter));
        if (answer.empty() && !g.original.empty()) {
            open(table);
            answer = field(g.original, table, column);
            modGblProcs::CloseCatalog(table);
            if (answer == NotFound) answer = "UNKNOWN";
        }
    }
    return answer.empty() ? std::string("UNKNOWN") : answer;
}

}   // namespace

std::string RECALL_METAL_DESCRIPTION(std::string METAL_GRP_NAME)
{
    return describe(METAL_GRP_NAME, "FL_METAL GROUP", "DESCRIP", 4, 250);
}

std::string RECALL_METAL_SPEC_DESCRIPTION(std::string METAL_GRP_NAME)
{
    return describe(METAL_GRP_NAME, "FL_METAL SPEC", "TYPE OF GLAZING", 7, 251);
}

std::string RECALL_METAL_SPEC_KEY_WORDS(std::string METAL_GRP_NAME)
{
    std::string name = METAL_GRP_NAME;
    if (isProjectGroup(METAL_GRP_NAME)) {
        name = ownName(METAL_GRP_NAME);
        ProjectGroup g = readProjectGroup(name);
        if (g.found) name = g.original;
    }
    open("CAD SECTION LOOKUP");
    std::string words = field(name, "CAD SECTION LOOKUP", "KEY WORDS");
    modGblProcs::CloseCatalog("CAD SECTION LOOKUP");
    return words == NotFound ? std::string() : words;
}

}   // namespace FLDATUTILS
