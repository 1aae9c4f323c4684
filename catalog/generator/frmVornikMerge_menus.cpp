#include "catalog/generator/frmVornikMerge.h"
#include "catalog/generator/frmVornikMerge_private.h"

#include "catalog/generator/master_support.h"
#include "catalog/generator/screen_tables.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace generator {

using namespace merge;

// --- menus --------------------------------------------------------------------

void frmVornikMerge::cmdCreateMenus_Click()
{
    const std::string path = m_hooks.openFile ? m_hooks.openFile("", "Menu Files (*.cnv)|*.cnv") : std::string();
    if (path.empty()) return;
    MenuMerge(path);
}

void frmVornikMerge::MenuMerge(const std::string& path)
{
    struct Entry {
        std::string menuName, defaultText, label, help, action;
        int index = 0;
    };
    const std::string context = "MenuMerge";
    label("Retrieving Menu Information...");
    if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(false);
    bar(0);
    show(true);
    pump();
    std::vector<std::string> lines;
    std::uintmax_t length = 0;
    try {
        lines = readLines(path);
        length = fs::file_size(path);
    } catch (const std::exception& e) {
        report(e, context);
        show(false);
        return;
    }
    if (length == 0) {
        show(false);
        return;
    }
    const std::string marker = C250 + "MENU ID\\";
    std::vector<Entry> entries;
    std::size_t li = 0;
    std::size_t position = 0;
    auto next = [&](std::string& into) {
        if (li >= lines.size()) throw vb::Error(62);
        into = lines[li++];
        position += into.size() + 2;
    };
    auto afterSlash = [](const std::string& s) {
        const std::size_t p = s.find('\\');
        return p == std::string::npos ? s : s.substr(p + 1);
    };
    try {
        std::string markerLine;
        next(markerLine);
        while (true) {
            const std::string menuName = afterSlash(markerLine);
            std::string ignored, labels, defaultLine;
            next(ignored);
            next(labels);
            next(defaultLine);
            next(ignored);
            next(ignored);
            std::string defaultText;
            try {
                const std::string d = afterSlash(defaultLine);
                double v = 0;
                if (!isWholeNumber(d, v)) throw vb::Error(13, "Default item \"" + d + "\" of menu " + menuName);
                defaultText = std::to_string(vb::CInt(v));
            } catch (const std::exception& e) {
                report(e, context);
            }
            std::string help;
            bool atEnd = true;
            while (li < lines.size()) {
                bar(length ? (position + 1) * 100.0 / length : 0);
                pump();
                std::string line;
                next(line);
                help += line + CRLF;
                if (line.compare(0, marker.size(), marker) == 0) {
                    markerLine = line;
                    atEnd = false;
                    break;
                }
            }
            const int items = countOf(labels, "\\");
            for (int k = 1; k <= items; ++k) {
                if (entries.size() >= 2001) {
                    report("More than 2001 menu items; item " + std::to_string(k) + " of " + menuName + " is left out",
                           9, context);
                    continue;
                }
                Entry e;
                e.menuName = menuName;
                e.defaultText = defaultText;
                e.index = k;
                e.label = GetTrimmedField(labels, k, "\\");
                e.help = GetTrimmedField(help, k, C250);
                entries.push_back(e);
            }
            if (atEnd) break;
        }
    } catch (const std::exception& e) {
        report(e, context);
    }
    // Pathways: the target of every item.
    bar(0);
    label("Extracting Pathways...");
    pump();
    try {
        std::string folder = fs::path(path).parent_path().string();
        if (folder.empty()) folder = ".";
        const std::string pathways = resolveIn(folder, "PathWays.cnv");
        if (!fs::exists(pathways)) throw vb::Error(53, "File not found: PathWays.cnv");
        for (const std::string& line : readLines(pathways)) {
            pump();
            for (Entry& e : entries) {
                if (e.menuName.empty()) break;
                const std::string head = e.menuName + " " + std::to_string(e.index) + ")";
                if (line.compare(0, head.size(), head) == 0) {
                    const std::size_t paren = line.find(')');
                    e.action = paren + 2 <= line.size() ? line.substr(paren + 2) : std::string();
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        report(e, context);
    }
    HeldTransactions held(
        [&](const std::exception& e) { report(e, context); });   // the menu table and its rows at once
    held.hold(m_master);
    try {
        CreateMenusTable(*m_master);
    } catch (const std::exception& e) {
        report(e, context);
    }
    label("Filling Menu Table...");
    dao::Database& db = *m_master;
    const std::string sql =
        insertSql("MENUS", {"MenuName", "Level", "Index", "Label", "SubMenu", "ScreenName", "Help", "Default"});
    std::string last;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& first = entries[i];
        if (first.menuName == last) continue;
        last = first.menuName;
        bar(i * 100.0 / entries.size());
        pump();
        try {
            auto rs = db.openRecordset("SELECT MenuName FROM \"MENUS\" WHERE MenuName = ?",
                                       dao::RecordsetType::Snapshot, {first.menuName});
            if (!rs->eof()) {
                if (!ask("The menu " + first.menuName + " already exists, would you like to overwrite it?")) continue;
                db.execute("DELETE FROM \"MENUS\" WHERE MenuName = ?", {first.menuName});
            }
        } catch (const std::exception& e) {
            report(e, context);
            continue;
        }
        for (std::size_t j = i; j < entries.size() && entries[j].menuName == first.menuName; ++j) {
            const Entry& e = entries[j];
            std::string subMenu, screen;
            const std::size_t p = e.action.find(')');
            const std::size_t p1 = p == std::string::npos ? 0 : p + 1;   // 1-based position of ")" (0 when none)
            if (e.action.empty()) {
            } else if (e.action.find(C253) != std::string::npos) {
                screen = p1 + 1 < e.action.size() ? e.action.substr(p1 + 1) : std::string();
            } else {
                const std::string rest = p1 < e.action.size() ? e.action.substr(p1) : std::string();
                if (rest != "end of path") subMenu = rest;
            }
            try {
                db.execute(sql, {e.menuName, e.menuName == "200-1-0" ? 0 : 1, e.index - 1, e.label,
                                 subMenu.empty() ? dao::Value() : dao::Value(subMenu),
                                 screen.empty() ? dao::Value() : dao::Value(screen), e.help,
                                 e.defaultText.empty() ? dao::Value() : dao::Value(vb::CLng(vb::Val(e.defaultText)))});
            } catch (const std::exception& ex) {
                report(ex, context);
            }
        }
    }
    show(false);
}

}   // namespace generator
