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

// ---- part parameters, names and descriptions --------------------------------
// Catalog parts are rows of CATALOG PARTS; design parameters, prices and stock lengths in
// tables named after the part's kind (its FUNCTION).  Part names passed by
// reference come back cleaned (and upper-cased where noted).

// Name (cleaned, upper case), description, function ("OTHER" when unknown) and
// unit ("EACH" when unknown) of a part given by address (O4 > 0) or by name.
void RECALL_PART_NAME(std::int32_t O4, std::string& PRODUCT_CODE, std::string& UNIT_OF_MEASURE,
                      std::string& PART_FUNCTION, std::string& PART_DESC);
void RECALL_PART_DESCRIPTION(std::string PRODUCT_CODE, std::string& PART_DESC);
std::string RECALL_UNIT_OF_MEASURE(std::string& PRODUCT_CODE);
std::string RECALL_FUNCTION(std::int32_t O4, std::string& PROD_CODE);
std::string RECALL_PART_VENDOR(std::int32_t O4, std::string& PRODUCT_CODE);
std::string RECALL_PART_SECTION(std::string& PRODUCT_CODE);
// Item address of a part name (text before a "\"); 0 for "", "DEFAULT" or an unknown part.
void FIND_O4_ADDRESS(std::string C8, std::int32_t& O4);
double RECALL_UNIT_WEIGHT(std::int32_t O4, std::string& PRODUCT_CODE);
double RECALL_FRAMING_WIDTH(std::int32_t O4, std::string& PRODUCT_CODE);
double RECALL_FIN_HEIGHT(std::int32_t O4, std::string& PRODUCT_CODE);
double RECALL_FRAMING_DEPTH(std::int32_t O4, std::string& PRODUCT_CODE);
// Framing width converted strictly (error 13 for a text that is not a number).
void RECALL_PART_FWID(std::string PRODUCT_CODE, double& FRAMING_WIDTH);
void RECALL_ALL_PART_PARAMS(std::int32_t& O4, std::string& PRODUCT_CODE, std::string& PFUNCTION,
                            std::string& UNIT_OF_MEASURE, double& FRAMING_WIDTH, double& FRAMING_DEPTH, double& SAW_CUT,
                            std::int16_t& no_of_pockets, double& GLASS_BITE_ONE, double& GLASS_BITE_TWO, double& IXX,
                            double& IYY, double& SXX, double& UNIT_WEIGHT, std::string& ASSEMBLY_DATA);
// The record of an item of a catalog table by address, starting with its name.
void RECALL_AND_DECODE_CATALOG_DATA(std::int32_t O4, std::string& SCREEN_NAME, std::string& CAT_DATA);
// The record with item address 1 of a parameter table, head included.
void RECALL_SCREEN_DATA(std::string& SCREEN_NAME, std::string& FData);

// ---- stock lengths and pricing -------------------------------------------------

// Stock lengths and saw kerf ("288" and 0.125 when the catalog has none).
// Never raises.
void RECALL_STOCK_SIZE(std::string PC, std::string& STOCK_SIZE_LIST, double& SAW_KERF);
// Price of a part for a finish and pricing type (empty type: "PACKAGE",
// written back), times the caller's or the CMP_MATRIX multiplier (0 counts as 1).
double RECALL_PART_PRICING(std::int32_t O4, double Length, std::string COLOR, std::string& PRODUCT_CODE,
                           std::string& PRICING_TYPE, double MULTIPLIER, bool CMP_PRICING, std::int32_t COLOR_ID);
// Part data of a stick of the current frame.
void BUILD_PART(std::int32_t O4, std::int32_t& stick, std::string& PRODUCT_CODE, std::string& UNIT_OF_MEASURE,
                std::string& PART_FUNCTION, std::string& PART_DESC, std::int32_t& STICK_LENGTH,
                std::string& STICK_COLOR, double& SAW_KERF, std::int32_t& PANEL, std::int32_t& ROW,
                std::string STICK_FUNCTION, std::string& STOCK_SIZE_LIST);
// Multiplies a price text by the pricing-procedure factor of a price level.
void APPLY_PRICING_PROCEDURE_FACTOR(std::string& price, std::int32_t& level);

// ---- glass pricing and multipliers ----------------------------------------------
void RECALL_GLASS_PRICING(std::string& PRODUCT_CODE, double& MINPRICE, double& PRICEPERSQFT, double& SPECIALGLASSCHARGE,
                          double& MINSIZE);
// Catalog finish code of a colour name, or "NO COLOR FOUND".
std::string GET_CATALOG_COLOR_DESCRIPTION(std::string COLOR_NAME);
// Multiplier of a part for a colour and section: 0 < m <= 1, else 1.
double RECALL_PART_CMP_MULT(std::int32_t O4, std::string& PRODUCT_CODE, std::string COLOR, std::string METAL_GRP_NAME,
                            std::string CUSTOMER_NAME);

// Price of a product asked from the estimator once per product, colour and
// function; answers are remembered in the caller's CURRENT_PRICE_DATA.
void RECALL_PRICE_FROM_USER(std::string& PRODUCT_CODE, std::string COLOR, std::string& CURRENT_PRICE_DATA,
                            double& PRICE_PER, double SIZE, std::string UOM, std::string PART_DESC);
// Minimum price of a glass asked from the estimator (reused for the same size).
void RECALL_MIN_SQFT_PRICE_FROM_USER(std::string PRODUCT_CODE, std::string COLOR, std::string& CURRENT_PRICE_DATA,
                                     double& PRICE_PER, double SIZE);

// ---- metal groups -----------------------------------------------------------------
std::string RECALL_METAL_DESCRIPTION(std::string METAL_GRP_NAME);
std::string RECALL_METAL_SPEC_DESCRIPTION(std::string METAL_GRP_NAME);
std::string RECALL_METAL_SPEC_KEY_WORDS(std::string METAL_GRP_NAME);

// ---- glazing, sealant, rack and labour parameters ---------------------------------
// Outputs are written only on the paths that find data; otherwise the
// caller's values stay.
void RECALL_GLAZING_PARAMS(std::int32_t& O4, std::string& PRODUCT_CODE, std::string& THICKNESS, double& RACK_SCHEDULE,
                           std::string& UNIT_WEIGHT, std::string& UVALUE, std::string& MINSQFT, std::string& GLASS_TYPE,
                           std::string& SINGLE_OR_INSULATED);
void RECALL_GLAZING_THICKNESS(std::int32_t& O4, std::string& PRODUCT_CODE, std::string& THICKNESS);
void RECALL_SEALANT_PARAMS(std::int32_t& O4, std::string& PRODUCT_CODE, double& COVERAGE, double& LABOR);
void RECALL_BOX_QTY(std::int32_t& O4, std::string& PRODUCT_CODE, std::int16_t& BOX_QTY);
void RECALL_POCKETS(std::int32_t O4, double& POCKET1, double& POCKET2);
void FIND_NUMBER_OF_MEN(double UNIT_INCH, double RACK, double& NUMBER_OF_MEN, double dWeight);
void RECALL_LABOR_BASED_ON_ZONE(std::string ZONE, std::string LABOR_TYPE, const std::string& LABOR, double& SHOP_RATE,
                                double& FIELD_RATE);
void GET_FRAME_DEFAULTS(std::int32_t FRAME_SET_ID, std::int32_t FRAME_ID, std::string& DEFAULT_GLASS,
                        std::int32_t DEFAULT_SEAL);

// ---- assemblies and section properties ----------------------------------------------
bool IS_ASSEMBLY(std::int32_t O4);
std::string RECALL_ASSEMBLY(std::int32_t O4);
void CHECK_ASSEMBLY(std::string& ASSEMBLY_DATA);
void CONVERT_ASSEMBLY_DATA_FOR_STICK_EDITOR(std::string& ASSEM_DATA);
void RECALL_SXX_VALUES(std::int32_t STK_ID, double& TOTAL_IXX);
void RECALL_SXX_VALUES_BY_O4(std::int32_t O4, double& TOTAL_IXX, double& TOTAL_IYY, double& TOTAL_SXX);
void RECALL_ASSEMBLY_IXX_IYY(std::int32_t TRUE_O4, double& IXX, double& IYY, double& SXX);
std::string RECALL_MET_GRP_PRIMARY_SECTION(std::string METAL_GRP_NAME);
// Member part names of a door assembly, each followed by "\", repeated by quantity.
void EXPLODE_DOOR_ASSEM(std::int32_t O4, std::string& C8STR, std::int32_t& NO_OF_ITEMS);

// ---- door data recall ---------------------------------------------------------
// Turns a door group (its record FData) picked for an opening into the values
// the door insertion builds the door from.  All parameters by reference.
void RECALL_DOOR_DATA(std::string& CATALOG_DOOR_NAME, std::string& FData, std::int16_t& DOOR_COLOR_ID,
                      std::string& DOOR_NAME, std::string& DOOR_DATA, double& DOR_WIDTH, double& DOR_HEIGHT,
                      std::string& TOTAL_DOOR_DATA, double& DOOR_PRICE, std::string& GLASS_PRODUCT,
                      std::string& BOTTOM_RAIL, std::string& PANEL_RAIL_DATA, std::string& REPLACEMENT_DOOR_DATA,
                      std::string& MOD_FRAMING_DEPTHS, std::int32_t& STOCK_DOOR, std::string& TARVENWALL_ADAPTER,
                      std::string& GROUP_TYPE, std::string& DOOR_RAILS, std::int32_t& TOP_RAIL_OVERRIDE_WIDTH,
                      std::int16_t& FLUSH_DOOR_FLAG, std::string& STYLE_TYPE, double& LEFT_LEAF_WIDTH,
                      double& RIGHT_LEAF_WIDTH, std::string& DOOR_GAPS, std::string& TOP_RAIL_STR);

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
// Adds the doors to the project's DoorList, mirrored across the frame's
// panels, and mirrors the door data text the same way.
void REFLECT_GLOBAL_DOOR_DATA(std::int16_t FRAMESETID, std::int16_t FRAMEID, std::string& DOOR_DATA);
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
// Column lists of master-database tables: values each followed by "\".
std::string GETCOLORDESCRIPTION(std::string ListName);
std::string GetListBYREF(std::string ListName, std::string REFERENCE_TYPE);
std::string GetColorPriceList(std::string OrderByField);
// Raises the number two characters after "MODIFIED" by one.
void INCREMENT_MODIFIED_NAME(std::string& name);
// Asks for a formula and returns its value in inches (0 when cancelled).
void CALL_CALCULATOR(double& value);
// Sum of field 5 of the items of a stock list.
void COUNT_STOCK_LENGTHS(const std::string& TEMPDATA, std::int16_t& STOCK_COUNT);

}   // namespace FLDATUTILS
