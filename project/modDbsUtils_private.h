// Glue shared by the frame-record procedures of modDbsUtils.
#pragma once

#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "project/project_state.h"

#include <cstdint>
#include <functional>
#include <string>

namespace modDbsUtils::detail {

// The open project database, or error 91.
inline dao::Database& openProject()
{
    auto& db = project_state::ProjectDB;
    if (!db) vb::raise(91, "Object variable or With block variable not set");
    return *db;
}

// The steps of a procedure whose failures are reported under its context and
// skipped: a database failure also marks the run failed (dbFailed), which the
// procedure turns into its failure result.
class Steps {
public:
    explicit Steps(std::string context) : m_context(std::move(context)) {}
    bool run(const std::function<void()>& step)
    {
        try {
            step();
            return true;
        } catch (const dao::Error& e) {
            modGblProcs::ReportError(e, m_context);
            dbFailed = true;
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, m_context);
        }
        return false;
    }
    bool dbFailed = false;

private:
    std::string m_context;
};

// Reads columns of a recordset's current row into their targets, each read a
// step of its own (a column that cannot be read leaves its target as it was);
// a Null column gives the default given.
class RowReader {
public:
    RowReader(dao::Recordset& rs, Steps& steps) : m_rs(rs), m_steps(steps) {}
    void text(const char* column, std::string& target)
    {
        m_steps.run([&] { target = modGblProcs::NullToString(m_rs.field(column)); });
    }
    void whole(const char* column, std::int32_t& target, std::int32_t ifNull)
    {
        m_steps.run([&] {
            const dao::Value v = m_rs.field(column);
            target = v.isNull() ? ifNull : modGblProcs::NullToLong(v);
        });
    }
    void whole(const char* column, std::int16_t& target, std::int16_t ifNull)
    {
        m_steps.run([&] {
            const dao::Value v = m_rs.field(column);
            target = v.isNull() ? ifNull : vb::CInt(static_cast<double>(modGblProcs::NullToLong(v)));
        });
    }
    void real(const char* column, double& target, double ifNull)
    {
        m_steps.run([&] {
            const dao::Value v = m_rs.field(column);
            target = v.isNull() ? ifNull : modGblProcs::NullToDouble(v);
        });
    }

private:
    dao::Recordset& m_rs;
    Steps& m_steps;
};

}   // namespace modDbsUtils::detail
