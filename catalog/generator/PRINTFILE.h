// The source procedure merge (the logic half of the window PRINTFILE): the
// subs and functions of a merge file that the developer ticks replace their
// old versions in the source file of the same base name (".FRM", else ".BAS")
// of the application folder; the new versions go to the end of the file.
#pragma once

#include <functional>
#include <string>

namespace generator {

class PRINTFILE {
public:
    // picker: shows a list of names each followed by "/" under a caption and
    // returns the ticked names, each followed by a backslash, in ticking order.
    using Picker = std::function<std::string(const std::string& list, const std::string& caption)>;

    PRINTFILE(std::string appFolder, Picker picker, std::function<void(const std::string&)> message);

    // The names of the merge text's subs and functions, each followed by "/".
    static std::string SubList(const std::string& mergeText);
    static std::string FunctionList(const std::string& mergeText);

    // Click of MERGE_DATA with the chosen file's full name.  Where the merge
    // cannot go on safely (a source file that is missing, a procedure whose end
    // or old version is not found) it stops with vb::Error and writes nothing.
    void MERGE_DATA_Click(const std::string& txtFileName);

    // The two lists the window hands out; it never fills them.
    void PASS_MERGE_LIST(std::string& pcList, std::string& stList) const;

    // The debugging halt: ends the run where it stands, with nothing saved;
    // here it stops with vb::Error for the caller's handler.  Nothing in the
    // window calls it.
    [[noreturn]] static void HALT_PROGRAM();

    const std::string& completedList() const { return m_completed; }

private:
    bool takeUp(const std::string& name, bool function, const std::string& mergeText, std::string& sourceText);

    std::string m_app;
    Picker m_picker;
    std::function<void(const std::string&)> m_message;
    std::string m_completed;
    std::string m_mergePcList, m_mergeStList;
};

}   // namespace generator
