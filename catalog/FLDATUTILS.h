// The catalog part-data component: everything the rest of the system asks
// about catalog parts (parameters, names, stock lengths, prices, glazing,
// labour, assemblies, door data, metal groups) plus a few small list and
// formatting services.  One global instance: a namespace with its state in
// the implementation files.
#pragma once

#include <cstdint>
#include <string>

namespace FLDATUTILS {

// ---- door-group field positions of the running edition ---------------------
// Field numbers (counted from 1) of a door-group record and of the door
// records of a frame's door data.  0: the edition has no such field.  Set once
// at start-up by FLDATUTILS_PROLOGUE, read-only afterwards.
extern std::int32_t S_OR_P_FLD;
extern std::int32_t WID_FLD;
extern std::int32_t HEIGHT_FLD;
extern std::int32_t TRANSOM_FLD;
extern std::int32_t HAND_FLD;
extern std::int32_t LOCK_FLD;
extern std::int32_t HINGE_FLD;
extern std::int32_t BOTT_RAIL_FLD;
extern std::int32_t GRP_TYPE_FLD;
extern std::int32_t STILE_FLD;
extern std::int32_t FR_TYPE_FLD;
extern std::int32_t DOOR_NO_FLD;
extern std::int32_t FRAME_NO_FLD;
extern std::int32_t SPEC_DR_FLD;
extern std::int32_t SPEC_FR_FLD;
extern std::int32_t STOCK_FLD;
extern std::int32_t CLOSER_FLD;
extern std::int32_t FF_OPTIONAL_FLD;
extern std::int32_t RAIL_FLD;
extern std::int32_t CROSS_RAIL_FLD;
extern std::int32_t LABOR_FLD;
extern std::int32_t DR_KW_FLD;
extern std::int32_t REMARKS_FLD;
extern std::int32_t OLD_FR_GRP_FLD;
extern std::int32_t OLD_LF_GRP_FLD;
extern std::int32_t DOORLITE_FLD;
extern std::int32_t FIXED_KEYS;
extern std::int32_t DOOR_SIZE_FLD;
extern std::int32_t STANDARD_OR_CUSTOM;
extern std::int32_t CENTER_MULLION_FLD;
extern std::int32_t ACTIVE_FLD;
extern std::int32_t FRAMING_PC_FLD;
extern std::int32_t METAL_DOOR_FRM_FLD;

// Sets the positions for the edition code; called by the start-up window
// right after the edition code is read.
void FLDATUTILS_PROLOGUE();

// ---- door data of a frame -------------------------------------------------
// Door data texts: entries of panel character, row character, two-character
// record length and the door record (door-group record, field 41 the door
// colour id, field 42 the door frame colour id).  Entries are matched on the
// panel alone.

// Removes every entry of the panel from the door data and the fabrication
// text; a door data text under 10 characters is left as it is.
void CLEAN_OUT_DOOR_DATA(std::int32_t Panel, std::int32_t ROW, std::string& DOOR_DATA, std::string& FAB_DATA);
// Sets the colours of the panel's first door and moves its entry to the end.
void CHANGE_OUT_DOOR_COLOR(std::int32_t Panel, std::int32_t ROW, std::int32_t DOOR_FRAME_COLOR, std::int32_t DOOR_COLOR,
                           std::string& DOOR_DATA);
// Replaces DOOR_DATA by the record of the panel's first door (empty when none).
void GET_GLOBAL_DOOR_DATA(std::int32_t Panel, std::int32_t ROW, std::string& DOOR_DATA);
// The record of the panel's door, else of the last door read; untouched for a
// text under 10 characters.
void RECALL_DOOR_DATA_BY_PANEL(std::int32_t Panel, std::string DOORDATA, std::string& DOOR_BY_PANEL);
// Panel numbers of the doors, each followed by "".
std::string FIND_DOORS_IN_FRAME(std::string DOORDATA);
// Whether the door of a panel of the frame being edited counts as standard.
bool IS_DOOR_STANDARD(std::int32_t Panel, std::int32_t ROW, const std::string& STK_FUNCTION);
// Adds sub-fields 4 and 5 of each labour item into the door's labour items.
void ADD_UP_DOOR_LABOR(std::string& DOOR_SUB_DATA, const std::string& SUB_DATA);

// ---- face colour entries ---------------------------------------------------
// Removes the stick's colour entry from the frame's face-modification list.
void CLEAN_FACE_MODIFICATIONS(const std::int32_t& STICK_ID);
// The colour the stick's face member was changed to; unchanged when none.
void CHECK_FOR_NEW_FACE_COLOR(const std::int32_t& STICK_ID, std::int32_t& NEW_COLOR);

// ---- small text and number utilities ----------------------------------------

// Formats a number for costs, decimal lengths and machine files.  An empty
// FORMAT_TYPE means "DOLLARS" and is written back; an unknown one gives "".
std::string FORMAT_NUMBER(double RC9, std::string& FORMAT_TYPE, bool VURAZIDA_FLAG);
// Upper-cases a record string, keeping its delimiters chr(250)..chr(255).
std::string VBUPCASE(std::string& TEMPSTR);

}  // namespace FLDATUTILS
