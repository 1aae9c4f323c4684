-- The project template "Project.mdb": every new project's database is a copy
-- of the database built from this script.  Text columns compare and sort as
-- the database layer's Jet rules say; MEMO columns hold texts of any length
-- byte for byte (stored frame records and door data carry chr(0)).
-- Frame-set and frame ids are 32-bit whole numbers throughout.

-- The project's header row: one row per project database.
CREATE TABLE Project (
  ProjectName TEXT(50),
  MainOrderName TEXT(50),
  Description TEXT(255),
  NumOfAddendas TEXT(50),
  DateOfPlans DATETIME,
  BidDate DATETIME,
  PrjLocStreet TEXT(50),
  PrjLocCity TEXT(50),
  PrjLocState TEXT(50),
  PrjLocZip TEXT(50),
  Architect TEXT(255),
  Remarks MEMO,
  Customer TEXT(255),
  SoldToCompanyName TEXT(255),
  SoldToAddress1 TEXT(255),
  SoldToAddress2 TEXT(255),
  SoldToCity TEXT(255),
  SoldToState TEXT(255),
  SoldToZip TEXT(255),
  ShipCompanyName TEXT(100),
  ShipAddress1 TEXT(100),
  ShipAddress2 TEXT(100),
  ShipCity TEXT(50),
  ShipState TEXT(50),
  ShipZip TEXT(50),
  PONumber TEXT(255),
  ShipVia TEXT(255),
  FOB TEXT(255),
  Terms TEXT(255),
  SalesTax DOUBLE,
  Freight DOUBLE,
  RequiredDate DATETIME,
  Route TEXT(255),
  GlobalId LONG,
  CreatedBy TEXT(255),
  DateCreated DATETIME,
  DateModified DATETIME,
  TotalFrameSetCount LONG DEFAULT 0,
  FrameSetCount LONG DEFAULT 0,
  FrameCount LONG DEFAULT 0,
  TotalFrameCount LONG DEFAULT 0,
  QuickQuote BIT DEFAULT 0
);

-- The project's customer (refilled by the general-information window).
CREATE TABLE Customer (
  NAME TEXT(255),
  O4 LONG
);

-- One row per frame set: the defaults each new frame of the set copies.
CREATE TABLE FrameSets (
  FRAMESETID LONG NOT NULL,
  FrameSetName TEXT(50),
  FrameCount LONG DEFAULT 0,
  Catalog TEXT(50),
  MetalGrpName TEXT(255),
  FaceMbrFinishId LONG,
  FaceMbrColorName TEXT(255),
  FaceMbrColor LONG,
  BackMbrFinishId LONG,
  BackMbrColorName TEXT(255),
  BackMbrColor LONG,
  DesignStyle SMALLINT,
  GlassType TEXT(50),
  TEMPERED TEXT(255),
  ANNEALED TEXT(255),
  Spandrel TEXT(255),
  Panel TEXT(255),
  InfillOther TEXT(255),
  OutsideCaulk TEXT(255),
  OutsideBackerRod TEXT(255),
  OutsideBeads LONG,
  OutsideQty LONG,
  InsideCaulk TEXT(255),
  InsideBackerRod TEXT(255),
  InsideBeads LONG,
  InsideQty LONG,
  LeftShim DOUBLE,
  RightShim DOUBLE,
  TopShim DOUBLE,
  BottomShim DOUBLE,
  InsideVinyl TEXT(255),
  OutsideVinyl TEXT(255),
  PerimeterVinyl TEXT(255),
  LaborType TEXT(50),
  SpliceData MEMO,
  FrameType TEXT(50),
  FrameOption TEXT(255)
);
CREATE UNIQUE INDEX "FrameSets.PrimaryKey" ON FrameSets (FRAMESETID);
CREATE INDEX "FrameSets.FrameSetName" ON FrameSets (FrameSetName);

-- One row per stored frame or window item.  A row is found by its two ids
-- (unique together); FrameKey joins their decimal texts without a separator,
-- so it is kept for readers but is not unique.
CREATE TABLE Frames (
  FrameSetName TEXT(50),
  FRAMESETID LONG NOT NULL,
  FrameName TEXT(255),
  FRAMEID LONG NOT NULL,
  FrameKey TEXT(50),
  FrameType TEXT(50),
  ItemType TEXT(50),
  Catalog TEXT(50),
  FrameWidth LONG,
  FrameHeight LONG,
  FramePanels LONG,
  FrameRows LONG,
  MaxNumberOfSticks LONG,
  NumberThus SMALLINT,
  FrameOption TEXT(255),
  DesignStyle SMALLINT,
  ManualFrameDimensions MEMO,
  RO BIT,
  LeftShim DOUBLE,
  RightShim DOUBLE,
  TopShim DOUBLE,
  BottomShim DOUBLE,
  MetalGrpName TEXT(255),
  DoorGrpNames TEXT(255),
  BackMbrColor LONG,
  FaceMbrColor LONG,
  BackMbrFinishId SMALLINT,
  FaceMbrFinishId SMALLINT,
  BackMbrColorName TEXT(255),
  FaceMbrColorName TEXT(255),
  TEMPERED TEXT(255),
  ANNEALED TEXT(255),
  Panel TEXT(255),
  Spandrel TEXT(255),
  InfillOther TEXT(255),
  OutsideCaulk TEXT(255),
  OutsideBackerRod TEXT(255),
  InsideCaulk TEXT(255),
  InsideBackerRod TEXT(255),
  OutsideBeads LONG,
  OutsideQty LONG,
  InsideBeads LONG,
  InsideQty LONG,
  InsideVinyl TEXT(255),
  OutsideVinyl TEXT(255),
  PerimeterVinyl TEXT(255),
  LaborType TEXT(50),
  TEMPEREDSLOT LONG,
  GlassType TEXT(50),
  SpliceData MEMO,
  FrameData MEMO,
  PrinterData MEMO,
  FrameNotes MEMO,
  StandardFabs MEMO,
  UserFabs MEMO,
  TotalCountData MEMO,
  TotalHardware MEMO,
  TotalSealants MEMO,
  BackMemberData MEMO,
  StopData MEMO,
  AdapterData MEMO,
  VINYLDATA MEMO,
  FaceMemberData MEMO,
  PressurePlateData MEMO,
  ReceptorData MEMO,
  FlashingData MEMO,
  StiffnerData MEMO,
  FillerData MEMO,
  GlazingData MEMO,
  MetalLaborData MEMO,
  DOORCOST MEMO,
  DOORDATA MEMO,
  DoorFabData MEMO,
  DOORXML MEMO,
  FRAMEXML MEMO,
  WINDLOAD MEMO,
  DEADLOAD MEMO,
  "Extra Field 5" MEMO,
  DoorFabRptData MEMO,
  FrameFabRptData MEMO,
  "Extra Field 1" MEMO,
  "Extra Field 2" MEMO,
  "Extra Field 3" MEMO,
  "Extra Field 4" MEMO,
  WINDOWLOCATIONS MEMO,
  SASH_TAG_INFO TEXT(255),
  SCREEN_TAG_INFO TEXT(255),
  GLASS_TAG_INFO TEXT(255),
  WINDOWSCREENNAME TEXT(255),
  WINDOWBALANCE TEXT(255),
  BUYOUTDATA TEXT(255),
  WEIGHT_FACTOR TEXT(255),
  SashQty SMALLINT,
  LineItemWeight DOUBLE,
  MetalWeight DOUBLE,
  WINDOW_FAB_DATA MEMO,
  VALIDBDEXPORT BIT,
  BDExportError TEXT(255)
);
CREATE UNIQUE INDEX "Frames.FrameIds" ON Frames (FRAMESETID, FRAMEID);
CREATE INDEX "Frames.FrameKey" ON Frames (FrameKey);
CREATE INDEX "Frames.FrameSetName" ON Frames (FrameSetName);

-- Cells of stored arrays of a frame (the glass list among them).
CREATE TABLE StickArray (
  FrameSetId LONG,
  FrameId LONG,
  ArrayName TEXT(50),
  Col1 LONG,
  COL2 LONG,
  COL3 LONG,
  Value LONG
);
CREATE INDEX "StickArray.FrameIds" ON StickArray (FrameSetId, FrameId);

-- Stick-property rows of a frame, copied with library frame sets.
CREATE TABLE StickProps (
  FRAMESETID LONG,
  FRAMEID LONG,
  StickId LONG,
  PropName TEXT(50),
  PropValue MEMO
);
CREATE INDEX "StickProps.FrameIds" ON StickProps (FRAMESETID, FRAMEID);

-- Doors of a frame with their colours.
CREATE TABLE DoorList (
  FRAMESETID LONG,
  FRAMEID LONG,
  DoorKey SMALLINT,
  Panel LONG,
  ROW LONG,
  DoorColorId SMALLINT,
  FrameColorId SMALLINT
);
CREATE INDEX "DoorList.FrameIds" ON DoorList (FRAMESETID, FRAMEID);

-- Parts added to a frame by hand, per kind.
CREATE TABLE AddBrakeMetal (FrameSetId LONG, FrameId LONG, ItemName TEXT(255), Quantity DOUBLE, Length DOUBLE, ItemData MEMO);
CREATE TABLE AddGlass (FrameSetId LONG, FrameId LONG, ItemName TEXT(255), Quantity DOUBLE, Width DOUBLE, Height DOUBLE, ItemData MEMO);
CREATE TABLE AddHardware (FrameSetId LONG, FrameId LONG, ItemName TEXT(255), Quantity DOUBLE, ItemData MEMO);
CREATE TABLE AddMetal (FrameSetId LONG, FrameId LONG, ItemName TEXT(255), Quantity DOUBLE, Length DOUBLE, ItemData MEMO);
CREATE TABLE AddVinyl (FrameSetId LONG, FrameId LONG, ItemName TEXT(255), Quantity DOUBLE, Length DOUBLE, ItemData MEMO);

-- Submittal items of the project's frames and the submittal header.
CREATE TABLE SUBMITTAL (
  FrameSetName TEXT(50),
  FrameName TEXT(255),
  FRAMESETID LONG,
  FRAMEID LONG,
  DOORNAME MEMO,
  "Function" MEMO,
  ProductCode MEMO,
  Keywords MEMO,
  Finish MEMO,
  Vendor MEMO,
  Description MEMO
);
CREATE INDEX "SUBMITTAL.FrameIds" ON SUBMITTAL (FRAMESETID, FRAMEID);

CREATE TABLE SUBHEADER (
  Project MEMO,
  CUSTOMERNAME MEMO,
  CUSTOMERADD1 MEMO,
  CUSTOMERADD2 MEMO,
  CUSTOMERCITY MEMO,
  CUSTOMERSTATE MEMO,
  CUSTOMERZIP MEMO,
  CUSTOMERCONTACT MEMO,
  CUSTOMERCONTACTTITLE MEMO,
  CUSTOMERPHONE MEMO,
  CUSTOMERFAX MEMO,
  ArchitecHT MEMO,
  RETURNNAME MEMO,
  RETURNADD1 MEMO,
  RETURNADD2 MEMO,
  RETURNCITY MEMO,
  RETURNSTATE MEMO,
  RETURNZIP MEMO,
  RETURNPHONE MEMO
);

-- Frame prices of the last bid recap.
CREATE TABLE FrameNames (
  ProjectName TEXT(50),
  FrameSetID LONG,
  FrameID LONG,
  FrameName TEXT(255),
  FramePrice DOUBLE
);

-- Window fabrications; its presence marks a project database of this layout.
CREATE TABLE WindowFabs (
  FrameSetId LONG,
  FrameId LONG,
  FabName TEXT(255),
  FabData MEMO
);
