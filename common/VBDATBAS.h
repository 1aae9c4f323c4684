// The data component of the frame engine: keyed sections inside record
// strings, the named scratch data store "TEMPDATA.DAT", the length text
// formatter and the model-unit factors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VBDATBAS {

// ---- keyed sections -------------------------------------------------------------
// A section: its name, a backslash, rows of fields ended by the marker M (the
// first character of code 250 or more after the backslash), each row ended by
// M chr(255); it ends at the first shallower delimiter (chr(249) for M = chr(250)).

// The rows of the first section of that name not preceded by a character " "
// to "z", normalised to end with M chr(255), and their count.  Nothing found:
// marker and value empty, count 0.  A name followed by no marker raises error 5.
void GET_KEYED_VALUE(const std::string& key, std::string& marker, const std::string& record, std::string& value,
                     std::int32_t& count);
// Replaces the first section of that name, from its backslash through its end
// character, by the new text.  Error 5 when the name is followed by no marker.
void SET_KEYED_VALUE(const std::string& key, std::string& record, const std::string& newText);

// ---- named scratch data store ---------------------------------------------------
void INIT_TEMPDATA();
void CLOSE_TEMPDATA();
void STORE_TEMP_DATA(const std::string& name, const std::string& data, std::int32_t mode);
void RECALL_TEMP_DATA(const std::string& name, std::string& data, std::int32_t mode);
void REBUILD_TEMP_KEYS(std::int32_t n);
void prologue_VBDATBAS();
// The key string of the store (4 characters per slot), for diagnostics and tests.
const std::string& TempKeyString();

// Entry points kept for their callers.
void OPEN_NAMED_FILE(const std::string& name, std::int32_t& fileNumber);
std::int32_t ZERO_VALUE();
template <class... Args>
void EMPTY_TEXT_PROCEDURE(Args&&...)
{
}
template <class... Args>
void OPEN_TABLE_FILE(Args&&...)
{
}
template <class... Args>
void STORE_NAMED_RECORD(Args&&...)
{
}
template <class... Args>
void RECALL_NAMED_RECORD(Args&&...)
{
}

// ---- length text ----------------------------------------------------------------
// A length in inches as text by the unit state: millimetres (metric mode and
// inchesFlag 0), decimal inches, or whole inches and a reduced fraction.
std::string FORMAT_LENGTH(double value, const std::int32_t& decimals, const std::int16_t& inchesFlag);
std::string FRACTION_TEXT(double value);
void SET_UNIT_FACTORS();

}   // namespace VBDATBAS
