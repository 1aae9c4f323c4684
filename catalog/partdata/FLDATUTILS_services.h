// Services of subsystems above the catalog that the part-data methods call:
// the editor's colour lookup, the frame engine's stick length, version store
// and current frame, the project's frame
// defaults and open database.  Their
// owners register them at start-up; tests register doubles.  An unset service
// behaves as documented beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace FLDATUTILS {

struct Services {
    // Finish code (FNLXFINISH) of a colour id.  Unset: looked up in FL_COLORS
    // of the master database, "#00 UNDEFINED" when the id is not there.
    std::function<std::string(std::int16_t colorId)> GET_COLOR_FOR_PRICING;
    // Length of a stick of the current frame in model units.  Unset: 0.
    std::function<std::int32_t(std::int32_t stick)> LENGTH_OF_STICK_;
    // Rewrites the rule references of the frame's assembly list.  Unset: nothing.
    std::function<void()> SET_UP_ASSEMBLY_DATA;
    // Stores the current frame as a new version.  Unset: nothing.
    std::function<void(std::int32_t version, std::int32_t reconfigured, const std::string& name)> PUT_FRAME;
    // Infill defaults of a frame of the current project: annealed, tempered,
    // spandrel, panel and other glass, each followed by chr(250); empty when the
    // frame has no row.  Unset: empty.
    std::function<std::string(std::int16_t frameSetId, std::int16_t frameId)> GetInfillDefaults;
    // The door-data recalls of the editions with door catalogs of their own
    // (parameters 1-19 of RECALL_DOOR_DATA, then the leaf widths or the
    // flush-door flag).  Unset: their outputs are left as they are.
    std::function<void(std::string&, std::string&, std::int16_t&, std::string&, std::string&, double&, double&,
                       std::string&, double&, std::string&, std::string&, std::string&, std::string&, std::string&,
                       std::int32_t&, std::string&, std::string&, std::string&, std::int32_t&, double&, double&)>
        RECALL_BRENTAX_DOOR_DATA;
    std::function<void(std::string&, std::string&, std::int16_t&, std::string&, std::string&, double&, double&,
                       std::string&, double&, std::string&, std::string&, std::string&, std::string&, std::string&,
                       std::int32_t&, std::string&, std::string&, std::string&, std::int32_t&, std::int16_t&)>
        RECALL_DRAL_DOOR_DATA;
    // Door gaps from a door set-up section (text, left, right, top, bottom,
    // row count, middle gap, stop framing width).  Unset: nothing is written.
    std::function<void(const std::string&, double&, double&, double&, double&, std::int32_t, double&, double&)>
        GET_DOOR_GAPS;
    // The door screen rules' selection for the door shown on the door-group
    // screen (six ""-ended fields).  Unset: empty.
    std::function<std::string()> DoorScreenSelection;

    // ---- the current frame, held by the frame engine ------------------------
    // The engine's lists of the current frame, read and written in place:
    // face modifications, assembly data and door data.  Unset: the frame has
    // none (reads find nothing, writes are dropped).
    std::function<std::string*()> FaceModificationList;
    std::function<std::string*()> FrameAssemblyList;
    std::function<std::string*()> CurrentDoorData;
    // Panels of the current frame.  Unset: 0.
    std::function<std::int32_t()> FramePanels;
    // Slot 0 of a stick's outline rows: its part (x) and its back-member
    // finish id (y).  Unset: 0.
    std::function<std::int32_t(std::int32_t stick)> StickPart;
    std::function<std::int32_t(std::int32_t stick)> StickBackFinish;
    // A stick's panel (counted from 0) and row attributes.  Unset: 0.
    std::function<std::int32_t(std::int32_t stick)> StickPanel;
    std::function<std::int32_t(std::int32_t stick)> StickRow;

    // ---- the current project, held by the project windows -------------------
    // The open project database.  Unset: none is open.
    std::function<std::shared_ptr<dao::Database>()> ProjectDB;
};

Services& services();

}   // namespace FLDATUTILS
