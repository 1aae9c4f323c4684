// Helpers shared by the merge program's jobs: the build, the menus, the
// maintenance tools and the price merges.
#pragma once

#include "platform/dao/dao.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace generator::merge {

extern const std::string CRLF;
extern const std::string C200;
extern const std::string C250;
extern const std::string C253;

std::string fileNameOf(const std::string& path);
bool endsWithNoCase(const std::string& s, const std::string& tail);
std::vector<std::string> listFiles(const std::string& folder, const std::string& dotExt);
std::string resolveIn(const std::string& folder, const std::string& name);
std::string replaceFirstSlash(std::string s);
bool isWholeNumber(const std::string& text, double& out);
std::string insertSql(const std::string& table, const std::vector<std::string>& columns);
dao::FieldType typeOfWord(const std::string& word, bool& known);

// Transactions held for a stretch of work and committed at its end; a
// database already in a transaction is left to its holder.
class HeldTransactions {
public:
    // A commit that fails is rolled back and handed to onFailure, which counts it.
    explicit HeldTransactions(std::function<void(const std::exception&)> onFailure) : m_onFailure(std::move(onFailure))
    {
    }
    HeldTransactions(const HeldTransactions&) = delete;
    HeldTransactions& operator=(const HeldTransactions&) = delete;
    ~HeldTransactions()
    {
        for (auto it = m_held.rbegin(); it != m_held.rend(); ++it) {
            try {
                if ((*it)->isOpen() && (*it)->inTransaction()) (*it)->commitTrans();
            } catch (const std::exception& e) {
                if (m_onFailure) m_onFailure(e);
                try {
                    (*it)->rollback();
                } catch (...) {
                }
            }
        }
    }
    void hold(const std::shared_ptr<dao::Database>& db)
    {
        if (!db || !db->isOpen() || db->inTransaction()) return;
        for (const auto& h : m_held)
            if (h == db) return;
        db->beginTrans();
        m_held.push_back(db);
    }

private:
    std::function<void(const std::exception&)> m_onFailure;
    std::vector<std::shared_ptr<dao::Database>> m_held;
};
// Tables a clearing of the database keeps.
extern const char* const KeptTables[22];

}   // namespace generator::merge
