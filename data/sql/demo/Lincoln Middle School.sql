-- Demo project "Lincoln Middle School": a quick-quote project with its header
-- row, on top of the project template's tables.
INSERT INTO Project (ProjectName, MainOrderName, Description, DateOfPlans, BidDate, PrjLocCity, PrjLocState,
  Customer, SoldToCompanyName, GlobalId, CreatedBy, DateCreated, DateModified, TotalFrameSetCount,
  FrameSetCount, FrameCount, TotalFrameCount, QuickQuote)
VALUES ('Lincoln Middle School', 'Lincoln Middle School', 'Gym and corridor windows, budget price', 46020,
  46030, 'Springfield', 'IL', 'Prairie Construction', 'Prairie Construction', 0, '', 46020.5, 46021.4, 1, 1,
  1, 1, -1);
INSERT INTO Customer (NAME, O4) VALUES ('Prairie Construction', 0);
INSERT INTO FrameSets (FRAMESETID, FrameSetName, FrameCount) VALUES (1, 'Quick Quote', 1);
