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

// ---- small text and number utilities ----------------------------------------

// Formats a number for costs, decimal lengths and machine files.  An empty
// FORMAT_TYPE means "DOLLARS" and is written back; an unknown one gives "".
std::string FORMAT_NUMBER(double RC9, std::string& FORMAT_TYPE, bool VURAZIDA_FLAG);
// Upper-cases a record string, keeping its delimiters chr(250)..chr(255).
std::string VBUPCASE(std::string& TEMPSTR);

}  // namespace FLDATUTILS
