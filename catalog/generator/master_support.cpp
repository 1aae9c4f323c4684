#include "catalog/generator/master_support.h"

#include "catalog/generator/merge_header.h"
#include "catalog/generator/screen_tables.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace generator {

namespace {

using dao::FieldDef;
using dao::FieldType;
using dao::IndexDef;
using dao::TableDef;

FieldDef col(const std::string& name, FieldType type = FieldType::Text, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = type == FieldType::Text ? (size ? size : DefaultTextSize) : size;
    f.allowZeroLength = true;
    return f;
}

IndexDef idx(const std::string& name, std::vector<std::string> fields, bool unique = false, bool primary = false)
{
    IndexDef i;
    i.name = name;
    i.fields = std::move(fields);
    i.unique = unique || primary;
    i.primary = primary;
    return i;
}

TableDef lookupTable(const std::string& name)
{
    TableDef t;
    t.name = name;
    t.fields = {col("Item"), col("Document"), col("PAGE", FieldType::Text, 10)};
    t.indexes = {idx("Item", {"Item"})};
    return t;
}

void keywordTables(std::vector<TableDef>& out, const std::string& itemTable)
{
    TableDef dict;
    dict.name = "KEY WORDS " + itemTable;
    dict.fields = {col(dict.name), col("Vendor"), col("ID", FieldType::Long)};
    dict.indexes = {idx("NameIndex", {dict.name}, true), idx("PrimaryKey", {"ID"}, true)};
    out.push_back(dict);
    TableDef index;
    index.name = "ITEM KEY WORDS " + itemTable;
    FieldDef id = col("ID", FieldType::Long);
    id.required = true;
    index.fields = {id, col("List", FieldType::Memo)};
    index.indexes = {idx("PrimaryKey", {"ID"}, true, true)};
    out.push_back(index);
}

bool numericText(const std::string& text, double& out)
{
    return vb::parseNumber(text, out);
}

}   // namespace

std::vector<dao::TableDef> masterSupportTableDefs()
{
    std::vector<TableDef> out;
    TableDef projectPath;
    projectPath.name = "ProjectPath";
    projectPath.fields = {col("DefaultProjectPath")};
    out.push_back(projectPath);
    out.push_back(lookupTable("PriceBookLookUp"));
    out.push_back(lookupTable("ChartLookUp"));

    TableDef header;
    header.name = "DefaultHeader";
    for (const char* c :
         {"Proposal Number", "Submitted_To", "Customer_Number", "Customer_Address1", "Customer_Address2",
          "Customer_City", "Customer_State", "Customer_Zip", "Customer_Phone", "Customer_Fax", "Customer_Contact",
          "Project_Name", "DateOfPlans", "Architect", "AddendaAcknowledged"})
        header.fields.push_back(col(c));
    header.fields.push_back(col("BidDate"));
    for (const char* c : {"MetalGroupMemo", "Finish"}) header.fields.push_back(col(c, FieldType::Memo));
    header.fields.push_back(col("MetalVendor"));
    for (const char* c : {"GlazingMemo", "DoorMemo"}) header.fields.push_back(col(c, FieldType::Memo));
    header.fields.push_back(col("DoorCount", FieldType::Long));
    for (const char* c : {"Terms", "ExclusionsAndExceptions", "ExpandedDollars"})
        header.fields.push_back(col(c, FieldType::Memo));
    header.fields.push_back(col("TotalDollars", FieldType::Currency));
    header.fields.push_back(col("TaxFlag", FieldType::Boolean));
    for (const char* c : {"TaxAmount", "BondAmount"}) header.fields.push_back(col(c));
    for (const char* c : {"Disclaimers", "CustomMemo"}) header.fields.push_back(col(c, FieldType::Memo));
    for (const char* c : {"DealerName", "DealerAddress1", "DealerAddress2", "DealerCity", "DealerState", "DealerZip",
                          "DealerPhone", "DealerFax", "Salutation", "Estimator", "TitleorDepartment", "Attention"})
        header.fields.push_back(col(c));
    out.push_back(header);

    TableDef body;
    body.name = "DefaultBody";
    body.fields = {col("Proposal Number"),
                   col("Submitted_To"),
                   col("Customer_Number"),
                   col("SectionOrder", FieldType::Integer),
                   col("SubSectionOrder", FieldType::Integer),
                   col("SectionHeader"),
                   col("SectionHeaderSub"),
                   col("SectionCount", FieldType::Integer),
                   col("SectionMemo", FieldType::Memo),
                   col("SectionValue", FieldType::Currency),
                   col("SectionSubNote", FieldType::Memo),
                   col("Include", FieldType::Boolean)};
    out.push_back(body);

    TableDef reports;
    reports.name = "ReportManager";
    reports.fields = {col("ReportCategory"), col("ReportLabel"), col("ReportName"), col("Description"),
                      col("DBaseName")};
    out.push_back(reports);

    // The catalog functions the frame engine reads at start-up.
    TableDef functions;
    functions.name = "FL_FUNCTION";
    functions.fields = {col("FL_FUNCTION")};
    out.push_back(functions);

    for (const char* t : {"CATALOG PARTS", "FL_METAL GROUP", "FL_DOOR GROUP2"}) keywordTables(out, t);
    return out;
}

void CreateMasterSupportTables(dao::Database& masterDB)
{
    for (const TableDef& t : masterSupportTableDefs())
        if (!masterDB.hasTable(t.name)) masterDB.createTable(t);
}

std::vector<std::string> splitDataLine(const std::string& line)
{
    std::vector<std::string> values;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        std::size_t j = i;
        while (j < n && line[j] == ' ') ++j;
        if (j < n && line[j] == '"') {
            std::string value;
            std::size_t k = j + 1;
            bool closed = false;
            while (k < n) {
                if (line[k] == '"') {
                    if (k + 1 < n && line[k + 1] == '"') {
                        value += '"';
                        k += 2;
                        continue;
                    }
                    closed = true;
                    ++k;
                    break;
                }
                value += line[k++];
            }
            const std::size_t comma = line.find(',', k);
            if (!closed || comma == std::string::npos) break;
            values.push_back(value);
            i = comma + 1;
        } else {
            const std::size_t comma = line.find(',', i);
            if (comma == std::string::npos) break;
            values.push_back(vb::Trim(line.substr(i, comma - i)));
            i = comma + 1;
        }
    }
    return values;
}

bool loadRowsByTableColumns(dao::Database& db, const std::string& dataFile, const std::string& tableName,
                            const std::function<void(const std::string&, long)>& report)
{
    const std::vector<std::string> lines = readLines(dataFile);
    const TableDef def = db.tableDef(tableName);
    const std::size_t C = def.fields.size();
    std::string sql = "INSERT INTO " + dao::quoteIdentifier(def.name) + " (";
    std::string marks;
    for (std::size_t j = 0; j < C; ++j) {
        sql += (j ? ", " : "") + dao::quoteIdentifier(def.fields[j].name);
        marks += j ? ", ?" : "?";
    }
    sql += ") VALUES (" + marks + ")";
    std::string file = dataFile.substr(dataFile.find_last_of("/\\") + 1);
    bool ok = true;
    for (std::size_t k = 4; k < lines.size(); ++k) {
        const std::string where = file + ", line " + std::to_string(k + 1);
        const std::vector<std::string> values = splitDataLine(lines[k]);
        if (values.size() != C) {
            report((values.size() < C ? "Too few" : "Too many") + std::string(" values (") +
                       std::to_string(values.size()) + " of " + std::to_string(C) + ") in " + where,
                   0);
            ok = false;
            if (values.size() < C) continue;
        }
        std::vector<dao::Value> row(C);
        bool rowOk = true;
        for (std::size_t j = 0; j < C && rowOk; ++j) {
            const std::string& v = values[j];
            switch (def.fields[j].type) {
            case FieldType::Boolean:
                row[j] = dao::Value(v != "N");
                break;
            case FieldType::Text:
            case FieldType::Memo:
                row[j] = dao::Value(v);
                break;
            default: {
                if (v.empty()) break;
                double d = 0;
                if (!numericText(v, d)) {
                    report(
                        "Data type conversion error: \"" + v + "\" for column " + def.fields[j].name + " in " + where,
                        dao::ErrTypeConversion);
                    rowOk = false;
                    break;
                }
                if (def.fields[j].type == FieldType::Double || def.fields[j].type == FieldType::Single ||
                    def.fields[j].type == FieldType::Currency)
                    row[j] = dao::Value(d);
                else if (std::int64_t whole = 0; vb::wholeNumber(std::round(d), whole))
                    row[j] = dao::Value(static_cast<long long>(whole));
                else
                    row[j] = dao::Value(d);   // beyond 64 bits: the column's range check refuses it
            }
            }
        }
        if (!rowOk) {
            ok = false;
            continue;
        }
        try {
            db.execute(sql, row);
        } catch (const vb::Error& e) {
            report(e.description() + " in " + where, e.number());
            ok = false;
        }
    }
    return ok;
}

}   // namespace generator
