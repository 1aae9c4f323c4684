// What the frame records of modDbsUtils need from the layers above them: the
// graphics editor's values of the frame being edited, the frame engine's
// version store and frame scalars, the frame take-off and the direct-order
// export.  The engine and the editor fill these at start-up (their folders'
// registration functions); tests replace them with seam::Guard.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace modDbsUtils {

// The graphics editor's public values of the frame being edited (members of
// GRAPHICSFR1; the editor owns the instance).
struct EditorFrame {
    std::string FrameSetName;
    std::int32_t FRAMESETID = 0;
    std::string FrameName;
    std::int32_t FRAMEID = 0;
    std::string FrameType;
    std::string FrameOption;
    std::int16_t NumberThus = 1;
    std::string MetalGrpName;
    std::string DoorGrpNames;
    std::int32_t BackMbrColor = 0;
    std::int32_t FaceMbrColor = 0;
    std::int16_t BackMbrFinishId = 1;
    std::int16_t FaceMbrFinishId = 1;
    std::int16_t DesignStyle = 1;
    std::int16_t m_Panels = 0;
    std::int16_t m_Rows = 0;
    double FWIDTH = 0;
    double FHEIGHT = 0;
    std::string FRAME_NOTES;
    std::string STD_FABS;
    std::string USER_DEFINED_FABS;
    std::string PRINTER_DATA;
    std::string TOTAL_DIMS;
    std::string FRAME_STRUCTURAL_PARAMETER_DATA;
    std::int32_t FRAME_BOTTOM_SHIM = 0;
    std::int32_t FRAME_TOP_SHIM = 0;
    std::int32_t FRAME_LEFT_SHIM = 0;
    std::int32_t FRAME_RIGHT_SHIM = 0;
};

// The frame scalars of the engine's frame state that the Frames row keeps.
struct FrameScalars {
    std::int32_t FrameWidth = 0;
    std::int32_t FrameHeight = 0;
    std::int32_t FramePanels = 0;
    std::int32_t FrameRows = 0;
    std::int32_t StickCount = 0;
};

// The out texts of the frame take-off that the Frames row keeps: the fifteen
// part lists and the door cost list (take-off arguments 1 to 16), and the
// window fabrication lines (argument 43).
struct FrameTotals {
    std::array<std::string, 16> lists;
    std::string WIN_FAB_DATA;
};

struct Services {
    // GRAPHICSFR1's values; nullptr until the editor registers them.
    EditorFrame* editor = nullptr;
    // The frame version store (VBFRMUTL.PUT_FRAME, VB_GATE.GET_LAST_FRAME,
    // VB_GATE.recall_frame_data, VB_GATE.restore_frame_data).
    std::function<void(std::int32_t version, std::int32_t reconfigured, const std::string& frameName)> PUT_FRAME;
    std::function<void(const std::string& frameName)> GET_LAST_FRAME;
    std::function<std::string(const std::string& frameName)> recall_frame_data;
    // Starts the frame engine for a frame (the graphics editor's start-up
    // chain; it runs the engine's start-ups once, later calls only size the
    // editor's tables for the frame).
    std::function<void()> startEngine;
    // Makes a stored frame record (the FrameData form) the current frame.  A
    // damaged record raises vb::Error and leaves the current frame as it was.
    std::function<void(const std::string& frameName, std::string& record, const std::string& frameSetName)>
        restore_frame_data;
    std::function<FrameScalars()> frameScalars;
    // Sets the frame size, panels and rows (the stick count is left alone).
    std::function<void(const FrameScalars&)> setFrameScalars;
    // GRAPHICSFR1.GET_FRAME_TOTALS with the don't-show flag.
    std::function<void(FrameTotals& totals, std::int16_t& dontShow)> GET_FRAME_TOTALS;
    // The direct-order option records of a frame (run while DirectOrderValidation is on).
    std::function<void(std::int32_t frameSetId, std::int32_t frameId, const std::string& doorData,
                       const std::string& doorFabData)>
        StoreDoorFrameXML;
};

Services& services();

}   // namespace modDbsUtils
