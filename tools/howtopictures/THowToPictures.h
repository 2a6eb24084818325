#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TRgbBitmap.h"

class TPictureSession;

// One example picture of a how-to window, drawn from a page the virtual printer printed.
struct THowToPicture {
    std::string name;  // the resource name, ":/howto/<name>.png"
    TRgbBitmap image;
    // Where the window's labels stand: key and fraction of the image height. Written beside the
    // picture as "<name>.places" when not empty.
    std::vector<std::pair<std::string, double>> places;
    // Dots of the page whose ink missed the paper (or the disc, or fell into its hole).
    size_t offPaperDots = 0;
};

// A column of a column picture, left to right, as the page has it: the text the printer printed
// under (or over) that column, and whether its test pass lines up with its reference exactly,
// judged on the page model's dot positions.
struct THowToColumn {
    std::string printed;
    bool aligned = false;
};

// The example pictures of the how-to windows, drawn at build time by running the program's own
// pattern jobs through a virtual printer whose mechanism is set for the example (a Bi-D error
// that makes the 0 column the aligned one, a first dot line at 3 mm and ones too close and too
// far, ...), cropping the area a technician looks at and scaling it for the window. Pictures
// made of columns have equally wide columns in the page's left-to-right order, so the window's
// column labels stand each over its own column.
class THowToPictures {
public:
    // Every picture, in the order of Names().
    static const std::vector<std::string>& Names();
    static bool MakeAll(std::vector<THowToPicture>& pictures, std::string& error);

    // The single pictures on an open session; columns (where given) describes the columns.
    // trueValue: the printer's true Bi-D value (VSD1 black, Typ) or head tilt behind a
    // stored 0; the windows' examples are drawn with 0.
    static bool BidColumns(TPictureSession& session, THowToPicture& picture,
                           std::vector<THowToColumn>& columns, std::string& error,
                           int trueValue = 0);
    static bool HeadAngularColumns(TPictureSession& session, THowToPicture& picture,
                                   std::vector<THowToColumn>& columns, std::string& error,
                                   int trueValue = 0);
    // The two examples of the A4 photo quality page, page 1 of its how-to: the VSD1 black Bi-D
    // check (X, X+1, X-1) and the head angular check (X, X+3, X-3); then the page's corner and
    // the whole sheet for page 2, and the photo paper page's whole sheet.
    static bool A4PhotoPictures(TPictureSession& session, std::vector<THowToPicture>& pictures,
                                std::vector<THowToColumn>& bidColumns,
                                std::vector<THowToColumn>& headAngularColumns, std::string& error);
    // The printed line of the first dot / top margin page where it belongs (3 mm from the
    // edge), too close to the edge and too far from it; the distances in tenths of a mm.
    struct TEdgeExample {
        std::string suffix;  // "good", "near", "far"
        int64_t tenthsOfMm;  // distance from the paper edge the line is printed at
    };
    static const std::vector<TEdgeExample>& EdgeExamples();
    static bool FirstDotPictures(TPictureSession& session, std::vector<THowToPicture>& pictures,
                                 std::vector<int64_t>& distances, std::string& error);
    static bool TopMarginPictures(TPictureSession& session, std::vector<THowToPicture>& pictures,
                                  std::vector<int64_t>& distances, std::string& error);
    static bool CdrPictures(TPictureSession& session, std::vector<THowToPicture>& pictures,
                            std::string& error);
    static bool PwSheet(TPictureSession& session, THowToPicture& picture, std::string& error);
    // The Bi-D item as the page lays it out: the middle row of seven cells with the single
    // cells X-1 above and X+1 below its middle one, and the values printed by them; stored 0,
    // true 0. places: "above", "middle", "below", the rows' heights.
    static bool BidItem(TPictureSession& session, THowToPicture& picture, std::string& error);
    // A close-up of the PW sensor page at its left paper edge: the rows' marks with the row
    // whose mark stands 5 mm from the edge (true Left 0), and that place marked with a red
    // line. row: the row value whose mark is nearest the line, read from the page model.
    static bool PwLeftEdge(TPictureSession& session, THowToPicture& picture, int& row,
                           std::string& error);
    static bool A4NormalSheet(TPictureSession& session, THowToPicture& picture, std::string& error);
};
