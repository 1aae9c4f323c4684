-- Demo project "Harbor Clinic": its header row and one frame set, on top of
-- the project template's tables.  Dates are day numbers (0 = 30 Dec 1899).
INSERT INTO Project (ProjectName, MainOrderName, Description, NumOfAddendas, DateOfPlans, BidDate,
  PrjLocStreet, PrjLocCity, PrjLocState, PrjLocZip, Architect, Remarks, Customer, SoldToCompanyName,
  SoldToAddress1, SoldToCity, SoldToState, SoldToZip, ShipCompanyName, ShipAddress1, ShipCity, ShipState,
  ShipZip, SalesTax, Freight, GlobalId, CreatedBy, DateCreated, DateModified, TotalFrameSetCount,
  FrameSetCount, FrameCount, TotalFrameCount, QuickQuote)
VALUES ('Harbor Clinic', 'Harbor Clinic', 'Clinic entrance storefront and lobby doors', '2', 46000, 46010,
  '120 Harbor Way', 'Portland', 'ME', '04101', 'Lane & Price Architects', 'Alternate for bronze finish',
  'Coastal Builders', 'Coastal Builders', '45 Dock St', 'Portland', 'ME', '04102', 'Coastal Builders',
  '45 Dock St', 'Portland', 'ME', '04102', 5.5, 0, 0, '', 46000.375, 46012.6, 1, 1, 0, 0, 0);
INSERT INTO Customer (NAME, O4) VALUES ('Coastal Builders', 0);
INSERT INTO FrameSets (FRAMESETID, FrameSetName, FrameCount) VALUES (1, 'Entrance', 0);
