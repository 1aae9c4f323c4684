// seeds: records
// Record strings into and out of a small catalog: a parts table with text,
// number, yes/no, date and memo fields and a sub-screen of options.  The input
// is stored as a record string and is also the key of a recall by address.  A
// record is stored whole or refused with a report; an item stored reads back,
// stores again and reads back with the same fields; the files stay sound.
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "fuzz/fuzz_support.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "support/catalog_tables.h"

#include <cstdio>
#include <memory>

namespace {

using testsupport::field;

struct Catalog {
    std::string folder = fuzzsupport::scratchFolder("store");
    std::shared_ptr<ui::ScriptedBackend> ui = std::make_shared<ui::ScriptedBackend>();
    std::shared_ptr<dao::Database> master, data;
    long runs = 0;

    // Fresh files every fifty inputs: rows that fuzzed records add beside
    // other items pile up at one address, and a catalog of thousands of
    // such rows reads and stores slowly enough to pass for a hang.
    void make()
    {
        master.reset();
        data.reset();
        gbl::FnlxDB.reset();
        gbl::DataDB.reset();
        catalogstore::resetStoreState();
        for (const char* f : {"/Fnlx.mdb", "/BRENTAX.mdb"}) std::remove((folder + f).c_str());
        master = dao::Database::create(folder + "/Fnlx.mdb");
        data = dao::Database::create(folder + "/BRENTAX.mdb");
        testsupport::screenTables(*master);
        testsupport::itemTable(*data, "CATALOG PARTS",
                               {field("DESCRIPTION", dao::FieldType::Text, 255), field("PRICE", dao::FieldType::Double),
                                field("QTY", dao::FieldType::Long), field("MASTER", dao::FieldType::Boolean),
                                field("ADDED", dao::FieldType::Date), field("NOTES", dao::FieldType::Memo),
                                field("SCREEN NAME=PART OPTIONS", dao::FieldType::Text, 255)});
        testsupport::itemTable(*data, "PART OPTIONS",
                               {field("OPTION", dao::FieldType::Text, 255), field("QTY", dao::FieldType::Long)});
        gbl::FnlxDB = master;
        gbl::DataDB = data;
    }

    Catalog()
    {
        // Reports are kept in the report text, not printed for every input.
        modGblProcs::services().showProblemWindow = [] {};
        gbl::EditionCode = "BRENTAX";
        files::setDataDir(folder);
        ui::setBackend(ui);
        catalogstore::services() = catalogstore::Services{};
        make();
    }
};

Catalog& catalog()
{
    static Catalog c;
    return c;
}

// The item's table and name: the text before the first "\" and from there to
// the first field delimiter chr(250).
bool itemOf(const std::string& record, std::string& table, std::string& name)
{
    const std::size_t slash = record.find('\\');
    if (slash == std::string::npos) return false;
    const std::size_t end = record.find('\xFA', slash);
    if (end == std::string::npos) return false;
    table = record.substr(0, slash);
    name = record.substr(slash + 1, end - slash - 1);
    return !table.empty() && !name.empty();
}

std::string recall(std::string table, std::string key, bool byAddress)
{
    std::string name, record;
    modGblProcs::OpenCatalog(table, name);
    int delimiter = 250;
    std::int32_t counter = 0;
    modGblProcs::RecallRecordString(key, table, record, true, byAddress, delimiter, counter);
    return record;
}

// The record with its delimiters chr(249)..chr(255) and control characters
// as <249>..<255>, <0>..<31>.
std::string shown(const std::string& record)
{
    std::string out;
    for (char ch : record.substr(0, 4000)) {
        const auto c = static_cast<unsigned char>(ch);
        out += c >= 249 || c < 32 ? "<" + std::to_string(c) + ">" : std::string(1, ch);
    }
    return out;
}

bool store(std::string record)
{
    std::string name;
    std::int32_t o4 = 0;
    return modGblProcs::StoreRecordString(record, false, "", false, name, false, false, o4);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 8192) return 0;
    Catalog& c = catalog();
    if (++c.runs % 50 == 0) c.make();
    c.ui->shownMessages.clear();
    c.ui->shownTitles.clear();
    c.ui->shownButtons.clear();
    modGblProcs::SetErrorReportText("");
    const std::string input(fuzzsupport::text(data, size));

    (void)recall("CATALOG PARTS", input, true);
    std::string table, name;
    if (store(input) && itemOf(input, table, name) && vb::equalsNoCase(table, "CATALOG PARTS")) {
        modGblProcs::SetErrorReportText("");
        const std::string first = recall(table, name, false);
        // A recall that reported a fault (a sub-screen nesting the item in
        // itself) has no round trip to keep.
        // Two items of one name (the name index allows them) read back as two
        // records, and storing them writes both into the first: no round trip.
        const bool oneItem = first.find("\xFF" + table + "\\") == std::string::npos;
        if (!first.empty() && oneItem && modGblProcs::ErrorReportText().empty() && store(first)) {
            // The item's own fields, up to its sub-screen: sub-screen rows
            // are replaced by the address of the row found by their name, so
            // rows named after another item (as fuzzed records may hold) are
            // added beside that item's rows, as they always were.
            auto own = [](const std::string& record) { return record.substr(0, record.find("PART OPTIONS\\")); };
            const std::string second = recall(table, name, false);
            if (own(second) != own(first))
                std::fprintf(stderr, "read back:\n%s\nstored again and read back:\n%s\n", shown(first).c_str(),
                             shown(second).c_str());
            FUZZ_CHECK(own(second) == own(first));
        }
    }
    if (c.runs % 50 == 49) {
        FUZZ_CHECK(c.master->integrityCheck() == "ok");
        FUZZ_CHECK(c.data->integrityCheck() == "ok");
    }
    return 0;
}
