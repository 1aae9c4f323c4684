// The file-driven linear (stick) cutting optimiser behind the window
// DOVUZI32: it reads "DOVUZI.STK" (stock rows, then cut rows), builds the
// plan pattern by pattern in up to three passes, improves the chosen pass
// stick by stick and writes "DOVUZI.CUT" (one line per pattern) and
// "DOVUZI.YLD" (the yield of each); "PATTERNS.DAT" holds its working data
// and "SETTING.INI" two search-time limits.  Every file lies in the data
// folder (opened by bare name through the shared file registry).
//
// Lengths inside are whole numbers of 1/64 inch; piece lists are packed
// texts (2-character numbers chr(v \ 250) chr(v mod 250), one character per
// quantity) as the shared packed-text searches expect them.  Every loop whose
// end depends on the data has an upper bound; a search that reaches it keeps
// the best plan it has.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace optimise {

class DOVUZI32Engine {
public:
    // ---- the component's operations ------------------------------------------------
    void prologue_DOVUZI32();
    void epilogue_DOVUZI32() {}
    void INIT_LINEAR_SETTINGS();
    void OPTIMIZE_LINEAR_DATA();
    void AVERAGE_PIECE_LENGTH();
    void READ_STOCK_AND_CUT_LISTS();
    void WRITE_PROBLEM_HEADER();
    void ENUMERATE_CANDIDATE_PATTERNS();
    void EXTEND_PATTERN(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& p, std::int32_t d);
    void GENERATE_PATTERN_PASSES(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
    void RECALL_PROBLEM_DATA();
    void WRITE_CUTTING_RESULTS(std::int32_t pass);
    void IMPROVE_PATTERN_DROPS();
    void COMPUTE_PATTERN_DROPS();
    void BUILD_BEST_PATTERN(std::int32_t L, double& Y, double& W, std::string& P, std::int32_t& R, std::int32_t s);
    void FIT_PIECES_TO_LENGTH(std::int32_t A, std::int32_t& U, std::int32_t& r, std::string& X);
    void SCORE_PATTERN(const std::string& X, std::int32_t r, double& y, double& w, std::int32_t L);
    void TAKE_PATTERN_PIECES(const std::string& X, std::int32_t r, std::int32_t permanent);
    void MAX_PATTERN_REPEAT(const std::string& X, std::int32_t& r);
    std::int32_t BEST_SINGLE_PIECE(std::int32_t e);
    std::string CANDIDATE_AT(std::int32_t n) const;

    // ---- one pattern from a piece list, and edits of a result ----------------------------
    // One pattern for one stock length from 10-character piece records; the
    // pattern comes back as 6-character records (length, second tag, first
    // tag) in ascending order, with its yield.  False (pattern and yield
    // unchanged) when no search runs: no records, more than 249, a record of
    // length 0, or no candidates.
    bool OPTIMIZE_PIECE_LIST(const std::string& pieces, std::string& pattern, double& yield, std::int32_t stockLength,
                             std::int32_t kerf);
    // Plans a small job stick by stick (stock and piece lists as packed
    // texts), again with the stock in other orders, keeping the plan of best
    // mean yield: records of pattern, stock id, chr(255).  done is 1 when a
    // plan cut every piece or the whole job fits one stick.
    void FILL_PATTERN(const std::string& partText, const std::string& colorText, const std::string& stockLengths,
                      std::string& stockQuantities, std::string& pieceLengths, std::string& pieceQuantities,
                      std::string& plan, std::int32_t& done, const std::string& extraLengths,
                      const std::string& extraQuantities);
    // Moves the run outOfA of pattern a to b and outOfB of b to a, splitting
    // off the sticks the two do not have in common.  False (nothing changed)
    // for a pattern that is not there, a and b the same, or a run not found.
    bool SWAP_PATTERN_PIECES(std::int32_t a, const std::string& outOfA, std::int32_t b, const std::string& outOfB);
    // Identifiers of the entries' rows for a pattern cut `times` times (the
    // row counts inside PIECE_ROWS go down), reversed: it begins with chr(255).
    std::string PIECE_LIST_TEXT(const std::string& entries, std::int32_t times);
    // Counts 6-character pieces off ROW_COUNTS by their row number (characters
    // 5-6); stops at the first row whose count is already 0.
    void TAKE_PIECES_FROM_LIST(const std::string& pieces);
    // LIST_LINE_COUNT = the display lines of CANDIDATE_LENGTHS, 70 characters wide.
    void COUNT_LIST_LINES();

    // ---- stick data files ----------------------------------------------------------------
    // Writes a whole job (header, stock, 8-byte piece records, labels) to a
    // file of the data folder.  The per-piece texts hold two characters per
    // piece.  False, nothing written, for a name that leaves the data folder or
    // a count, kerf or text length that a 16-bit field cannot hold.
    bool WRITE_JOB_FILE(const std::string& part, const std::string& color, const std::string& finish,
                        const std::string& fileName, std::int32_t stockCount,
                        const std::vector<std::int32_t>& quantities, const std::vector<std::int32_t>& lengths,
                        const std::vector<double>& priorities, const std::string& stockTexts, std::int32_t kerf,
                        std::int32_t pieceCount, const std::string& pieceLengths, const std::string& pieceQuantities,
                        const std::string& pieceIds, const std::string& labels);
    // Loads the job file STOCK_FILE_NAME into the stock and piece tables
    // (pieces sorted longest first, a later record before an equal earlier one).
    void READ_STICK_DATA();
    // Writes the fixed sample job (one stock length, 100 pieces) to "STICKDAT.DAT".
    void WRITE_TEST_STICK_DATA();
    // One piece record of a job file and the label of one of its units (unit
    // 0 or less: the unit the record's fourth value points at).  The file stays
    // open under INPUT_FILE.  False, outputs unchanged, for a piece number
    // that the file does not hold (with the message "ERROR READING PIECE DATA").
    bool READ_PIECE_RECORD(const std::string& fileName, const std::string& pieceNumber, std::int32_t unit,
                           std::int32_t& length, std::int32_t& quantity, std::int32_t& fourth, std::string& pieceId,
                           std::string& label);
    std::string PART_TEXT, COLOR_TEXT, FINISH_TEXT, EXTRA_TEXT_1, REMNANT_LENGTHS, EXTRA_TEXT_2;
    std::string PIECE_LABELS, PIECE_ID_INDEX;

    // ---- stored pattern files -----------------------------------------------------------
    // Opens a stored pattern file (PATTERN_FILE) and the job file its header
    // names (INPUT_FILE); both stay open.  False for a name outside the data folder.
    bool OPEN_JOB_FILES(const std::string& fileName, std::int32_t& count, std::string& jobFile, std::string& part,
                        std::string& color, std::string& jobName, std::string& note1, std::string& note2,
                        std::string& finish);
    // Record r of a stored pattern file: its fields, and the pieces of its
    // remaining sticks ("" for a used-up record unless included, or a record
    // beyond the file).
    void READ_JOB_PATTERN(std::int32_t r, const std::string& fileName, std::string& jobFile, std::string& pieces,
                          std::string& stockText, std::int32_t& stockLength, std::int32_t& sticks,
                          std::int32_t& charsPerStick, std::int32_t include);
    // Takes t sticks from record r (its offset known); a record left with
    // none is marked used up.  False when the record's offset is not known.
    bool UPDATE_BLOCK_COUNT(std::int32_t r, std::int32_t t, std::int32_t& remaining);
    void MARK_PASS_BLOCK(std::int32_t r);
    // Reads every record: the summary (one chr(255) line per label and stock
    // length: label, length in inches, sticks, each chr(251)-ended), the
    // stock lengths and texts, and the sums below; then the job file.
    bool LIST_STORED_PATTERNS(const std::string& fileName, std::string& summary,
                              std::vector<std::int32_t>& stockLengths, std::string& stockTexts);
    static void STORAGE_LABEL(std::string& text);
    void PATTERN_YIELD_WITH_REMNANT(double& yield, const std::string& pieces, std::int32_t stockLength);
    std::string NOTE_TEXT_1, NOTE_TEXT_2, RECORD_STOCK_TEXT, RECORD_PIECES;
    std::int32_t RECORD_USED_FLAG = 0, RECORD_STOCK_LENGTH = 0;
    double MEAN_STORED_YIELD = 0;
    std::int64_t STORED_STOCK_LENGTH = 0, STORED_PIECE_COUNT = 0, STORED_PIECE_LENGTH = 0, STORED_REMNANT_STICKS = 0;
    std::int64_t STORED_REMNANT_LENGTH = 0, STORAGE_STICKS = 0, STORAGE_STOCK_LENGTH = 0, NEW_STICKS = 0;
    std::int64_t NEW_STOCK_LENGTH = 0, PATTERN_PIECE_SUM = 0, REMNANT_TOTAL = 0;
    std::int32_t REMNANT_FLAG = 0;

    // ---- stock job run ---------------------------------------------------------------------
    // Cuts the job of inputFile in cut-list row order, stick after stick, taking
    // the stock entries in order, and writes every stick to runFile (a stored
    // pattern header, then one record per stick).  Nothing to cut, a name
    // outside the data folder or a stock length a 16-bit field cannot hold:
    // RUN_STATUS = STATUS_NO_RESULT and no run file.
    void RUN_STOCK_JOB(const std::string& inputFile, const std::string& runFile);
    std::int32_t RUN_STOCK_ENTRY = 0, RUN_USED_LENGTH = 0;

    // ---- piece exchange between single-stick patterns -------------------------------------------
    // Swaps pieces between patterns cut from one stick so that the waste
    // gathers in fewer sticks: small drops are filled up, the freed length goes
    // to sticks whose drop is already a remnant.  Three passes of at most 3 sweeps.
    void EXCHANGE_PATTERN_PIECES();
    std::int32_t MIN_EXCHANGE_DROP = 128, EXCHANGE_SWEEP = 0;
    bool EXCHANGE_MADE = false;
    std::string DROP_ORDER;
    std::string RUN_STICK_PIECES;

    // The progress bar (the shared progress window unless replaced); the clock of the search timing
    // (seconds).  Both may be replaced (tests).
    std::function<void(int)> progress;
    std::function<double()> clock;

    // ---- settings and constants ------------------------------------------------------
    double FAST_SEARCH_SECONDS = 0, SLOW_SEARCH_SECONDS = 0, TARGET_YIELD = 0.99, GOOD_PASS_YIELD = 0.97;
    double EXTRA_STOCK_PENALTY = 0.01, REMNANT_CREDIT = 0.2, STOCK_LENGTH_WEIGHT = 0.5, REPEAT_BONUS = 0.01;
    std::int32_t MAX_CANDIDATE_PIECES = 6, PASS_LIMIT_COUNTER = 1;
    std::int32_t STATUS_NO_RESULT = 5, STATUS_NO_STOCK = 0, RUN_STATUS = 0;
    std::string JOB_NAME;

    // ---- files -----------------------------------------------------------------------
    std::string STOCK_FILE_NAME = "DOVUZI.STK", CUT_FILE_NAME = "DOVUZI.CUT", YIELD_FILE_NAME = "DOVUZI.YLD";
    std::int32_t INPUT_FILE = 0, PATTERN_FILE = 0, YIELD_FILE = 0;
    std::int32_t PATTERN_DATA_START = 0;
    std::vector<std::int32_t> PASS_BLOCK_POSITION = std::vector<std::int32_t>(5, 0);

    // ---- stock list --------------------------------------------------------------------
    std::vector<std::int32_t> STOCK_LENGTHS, STOCK_QUANTITIES;
    std::vector<double> STOCK_PRIORITY;
    std::string STOCK_IDS, STOCK_TEXTS;
    std::int32_t STOCK_COUNT = 0, BASE_STOCK_COUNT = 0, SAW_KERF = 0, BATCH_SIZE = 0, LONGEST_STOCK = 0;

    // ---- piece list ---------------------------------------------------------------------
    std::string PIECE_LENGTHS, PIECE_QUANTITIES, PIECE_SERIALS, PIECE_ROWS;
    std::int32_t PIECE_ENTRY_COUNT = 0, AVERAGE_LENGTH = 0, TOTAL_PIECE_COUNT = 0, SHORTEST_PIECE = 0;
    bool HAS_CUTTABLE_PIECE = false, TOO_LONG_WARNED = false, PROBLEM_TOO_BIG = false;
    std::int32_t PIECE_SERIAL_COUNTER = 0;

    // ---- candidates ----------------------------------------------------------------------
    std::string CANDIDATE_PATTERNS, CANDIDATE_LENGTHS, CANDIDATE_REPEATS;
    bool CANDIDATE_OVERFLOW = false;

    // ---- passes ----------------------------------------------------------------------------
    std::vector<double> PASS_SCORE = std::vector<double>(5, 0.0), PASS_YIELD = std::vector<double>(5, 0.0);
    std::vector<std::int32_t> PASS_REMNANT_STICKS = std::vector<std::int32_t>(5, 0);
    std::vector<std::int32_t> PASS_EXTRA_STOCK_STICKS = std::vector<std::int32_t>(5, 0);
    std::vector<std::int32_t> PASS_PATTERN_COUNT = std::vector<std::int32_t>(5, 0);
    std::int32_t MIN_REMNANT = 768, CHOSEN_PASS = 0;
    std::int32_t REMNANT_ALLOWANCE = 0, LATE_MIN_REMNANT = 0;
    std::int32_t START_REMNANT_ALLOWANCE = 0, START_LATE_MIN_REMNANT = 0, START_MIN_REMNANT = 0;

    // ---- pattern search -----------------------------------------------------------------------
    std::int32_t PASS = 1, PROGRESS_VALUE = 0, STOCK_STICKS_LEFT = 0, SEARCH_ROUND = 1, START_RULE = 2;
    std::int32_t PATTERN_STICKS = 0, CURRENT_STOCK_LENGTH = 0;
    std::string REPEAT_UNDO_LOG;

    // ---- result patterns ------------------------------------------------------------------------
    std::int32_t PATTERN_COUNT = 0;
    std::string PATTERN_LIST, PATTERN_STOCKS, PATTERN_SCORES;
    std::vector<std::int32_t> PATTERN_USED, PATTERN_DROP;

    // ---- pattern edits -----------------------------------------------------------------------------
    std::vector<std::int32_t> PAIR_DROPS;                        // per pattern, from 1
    std::vector<std::vector<std::int32_t>> PAIR_PIECE_LENGTHS;   // per pattern, from 1
    std::string ROW_COUNTS;                                      // 10-character records: count (1-2), row number (5-6)
    std::int32_t LIST_LINE_COUNT = 0;

    // ---- packed numbers ----------------------------------------------------------------------------
    static std::string two(std::int32_t v);                              // 2-character number
    static std::int32_t two(const std::string& text, std::size_t pos);   // read at 1-based pos
    std::int32_t pieceLength(std::int32_t e) const;
    std::int32_t pieceQuantity(std::int32_t e) const;
    void setPieceQuantity(std::int32_t e, std::int32_t q);

private:
    std::int32_t firstWithQuantity(std::int32_t from) const;
    std::int32_t largestQuantity() const;
    std::int32_t longestStock() const;
    void firstPiece(std::int32_t e, std::int32_t L, double& best, std::string& P, std::int32_t& R, double& W,
                    std::int32_t cap, bool& done);
    void undoTentative(const std::string& quantities);
    double now() const;
    void showProgress(int value);
    int fitDepth_ = 0;
};

// The number format "#.000" (three decimals, no digit before the point below 1).
std::string threeDecimals(double value);

}   // namespace optimise
