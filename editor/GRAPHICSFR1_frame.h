// The graphics editor's public values of the frame being edited, which the
// frame records store and load, and the frame take-off the store runs.
#pragma once

#include "common/modDbsUtils_services.h"

#include <cstdint>
#include <string>

namespace GRAPHICSFR1 {

// One instance; the members below name its fields.
inline modDbsUtils::EditorFrame FrameValues;

inline std::string& FrameSetName = FrameValues.FrameSetName;
inline std::int32_t& FRAMESETID = FrameValues.FRAMESETID;
inline std::string& FrameName = FrameValues.FrameName;
inline std::int32_t& FRAMEID = FrameValues.FRAMEID;
inline std::string& FrameType = FrameValues.FrameType;
inline std::string& FrameOption = FrameValues.FrameOption;
inline std::int16_t& NumberThus = FrameValues.NumberThus;
inline std::string& MetalGrpName = FrameValues.MetalGrpName;
inline std::string& DoorGrpNames = FrameValues.DoorGrpNames;
inline std::int32_t& BackMbrColor = FrameValues.BackMbrColor;
inline std::int32_t& FaceMbrColor = FrameValues.FaceMbrColor;
inline std::int16_t& BackMbrFinishId = FrameValues.BackMbrFinishId;
inline std::int16_t& FaceMbrFinishId = FrameValues.FaceMbrFinishId;
inline std::int16_t& DesignStyle = FrameValues.DesignStyle;
inline std::int16_t& m_Panels = FrameValues.m_Panels;
inline std::int16_t& m_Rows = FrameValues.m_Rows;
inline double& FWIDTH = FrameValues.FWIDTH;
inline double& FHEIGHT = FrameValues.FHEIGHT;
inline std::string& FRAME_NOTES = FrameValues.FRAME_NOTES;
inline std::string& STD_FABS = FrameValues.STD_FABS;
inline std::string& USER_DEFINED_FABS = FrameValues.USER_DEFINED_FABS;
inline std::string& PRINTER_DATA = FrameValues.PRINTER_DATA;
inline std::string& TOTAL_DIMS = FrameValues.TOTAL_DIMS;
inline std::string& FRAME_STRUCTURAL_PARAMETER_DATA = FrameValues.FRAME_STRUCTURAL_PARAMETER_DATA;
inline std::int32_t& FRAME_BOTTOM_SHIM = FrameValues.FRAME_BOTTOM_SHIM;
inline std::int32_t& FRAME_TOP_SHIM = FrameValues.FRAME_TOP_SHIM;
inline std::int32_t& FRAME_LEFT_SHIM = FrameValues.FRAME_LEFT_SHIM;
inline std::int32_t& FRAME_RIGHT_SHIM = FrameValues.FRAME_RIGHT_SHIM;
// The editor's mark of unsaved changes.
inline bool m_FrameChanged = false;

// The frame take-off: the part lists of the current frame (outputs 1 to 16
// and the window fabrication lines).  Until the part generators are built it
// empties the take-off's report texts and gives empty lists.
void GET_FRAME_TOTALS(modDbsUtils::FrameTotals& totals, std::int16_t& dontShowScreen);

}   // namespace GRAPHICSFR1
