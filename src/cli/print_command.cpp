// SPDX-License-Identifier: MIT
// The print run: the puzzles first (dealt, or read and checked), then the pages, puzzles in
// order and then their solutions, streamed into a file that appears only when complete.
#include "cli/print_command.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <ostream>
#include <vector>

#include "cli/print_draw.h"
#include "cli/print_layout.h"
#include "cli/print_output.h"
#include "cli/print_puzzles.h"

namespace cli {

namespace {

// Turns a set of print options into finished output, either one PDF that holds all the puzzles or
// one SVG or PNG for each. runPrint loads the font, opens the PDF target, collects the puzzles and
// hands them to writePdf or, one at a time, to writePicture. Both draw through cairo, whose bytes
// reach an OutputFile through its cairoWrite callback, and nothing takes its final name until
// commit() succeeds. Reasons for a failure travel back in one `error` string that runPrint prints,
// except that collectPuzzles reports its own.
std::string puzzleCaption(const PrintedPuzzle& puzzle, int number) {
    return std::to_string(number) + ". " + puzzle.caption;
}

// Every page: the puzzles in order, then the solutions if asked for, each with its footer.
void drawSheet(cairo_t* cr, const PrintFont& font, const PrintOptions& options,
               const std::vector<PrintedPuzzle>& puzzles) {
    const int count = static_cast<int>(puzzles.size());
    const PageSize page = pageSize(options.paper);
    const int total = pageCount(count, options.perPage, options.solutions);
    int pageNumber = 0;
    // Shared by both loops, so the page numbers run on from the puzzles into the solutions. The
    // footer must be drawn before cairo_show_page, which emits the page and starts a blank one.
    auto finishPage = [&] {
        drawFooter(cr, font, page.width, footerBaseline(options.paper), ++pageNumber, total);
        cairo_show_page(cr);
    };
    for (int first = 0; first < count; first += options.perPage) {
        // The second test ends a part-filled last page: 5 puzzles at 4 to a page give slots 0 to
        // 3, then slot 0 alone with puzzle 5.
        for (int slot = 0; slot < options.perPage && first + slot < count; ++slot) {
            const PrintedPuzzle& puzzle = puzzles[first + slot];
            drawPuzzle(cr, font, puzzleBox(options.paper, options.perPage, slot), puzzle.givens,
                       puzzleCaption(puzzle, first + slot + 1));
        }
        finishPage();
    }
    if (!options.solutions) return;
    for (int first = 0; first < count; first += kSolutionsPerPage) {
        // Numbers match those on the puzzle pages because both loops use first + slot + 1; with 14
        // puzzles the second solutions page holds solutions 13 and 14.
        for (int slot = 0; slot < kSolutionsPerPage && first + slot < count; ++slot) {
            const PrintedPuzzle& puzzle = puzzles[first + slot];
            drawPuzzle(cr, font, solutionBox(options.paper, slot), puzzle.solution,
                       "Solution " + puzzleCaption(puzzle, first + slot + 1));
        }
        finishPage();
    }
}

// Finishes the surface and commits the file; the reason of a failure goes to `error`.
bool finish(cairo_surface_t* surface, OutputFile& file, std::string& error) {
    // Finishing makes cairo write what it still holds to the stream, so it has to come before the
    // commit, and the status is read after it to catch errors from those last writes.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_WRITE_ERROR) return file.commit(error);  // names the cause
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot draw the sheet: ") + cairo_status_to_string(status);
        return false;
    }
    return file.commit(error);
}

bool writePdf(const PrintOptions& options, const PrintFont& font,
              const std::vector<PrintedPuzzle>& puzzles, OutputFile& file, std::string& error) {
    const PageSize page = pageSize(options.paper);
    // `file` is the closure cairo passes back on each write, so it must stay alive and open until
    // finish() has finished the surface.
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(OutputFile::cairoWrite, &file, page.width, page.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Sudoku puzzles");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "morvane-sudoku");
    cairo_t* cr = cairo_create(surface);
    drawSheet(cr, font, options, puzzles);
    cairo_destroy(cr);
    return finish(surface, file, error);
}

void drawPicture(cairo_t* cr, const PrintFont& font, const PrintedPuzzle& puzzle, int number) {
    // A new SVG surface is transparent and a new RGB24 image is black, so the page is painted
    // white first. drawPuzzle sets its own black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    drawPuzzle(cr, font, singlePictureBox(), puzzle.givens, puzzleCaption(puzzle, number));
}

bool writePicture(const PrintOptions& options, const PrintFont& font, const PrintedPuzzle& puzzle,
                  int number, std::ostream& out, std::string& error) {
    // Each picture has its own OutputFile, so a return before commit() drops only this picture's
    // temporary file.
    OutputFile file(out);
    if (!file.open(patternFileName(options.output, number), error)) return false;
    const PageSize size = singlePictureSize();
    if (options.format == PrintFormat::Svg) {
        cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
            OutputFile::cairoWrite, &file, size.width, size.height);
        cairo_t* cr = cairo_create(surface);
        drawPicture(cr, font, puzzle, number);
        cairo_destroy(cr);
        return finish(surface, file, error);
    }
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, size.width * kPngPixelsPerPoint, size.height * kPngPixelsPerPoint);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPngPixelsPerPoint, kPngPixelsPerPoint);
    drawPicture(cr, font, puzzle, number);
    cairo_destroy(cr);
    // An image surface sends nothing to the stream while it is drawn on; all the PNG bytes go out
    // in this call, so finish() is not used here.
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(surface, OutputFile::cairoWrite, &file);
    cairo_surface_destroy(surface);
    // A write error passes on to commit(), which fails as well but can name the system's reason,
    // where cairo's status only says that writing failed.
    if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR) {
        error = std::string("cannot draw the picture: ") + cairo_status_to_string(status);
        return false;
    }
    return file.commit(error);
}

bool collectPuzzles(engine::SudokuEngine& sudoku, const PrintOptions& options,
                    std::vector<PrintedPuzzle>& puzzles, std::ostream& errors) {
    if (options.file.empty()) {
        dealPuzzles(options, puzzles);
        return true;
    }
    // readPuzzles has already named each bad line, and a single one stops the whole run even when
    // the others are good.
    if (!readPuzzles(sudoku, options.file, puzzles, errors)) {
        errors << "morvane-sudoku: nothing printed\n";
        return false;
    }
    // Input without any puzzle counts as read successfully, so it is caught here before a sheet
    // with no pages is made.
    if (puzzles.empty()) {
        errors << "morvane-sudoku: no puzzles to print in "
               << (options.file == "-" ? "standard input" : options.file) << "\n";
        return false;
    }
    return true;
}

}  // namespace

int runPrint(engine::SudokuEngine& sudoku, const PrintOptions& options, std::ostream& out,
             std::ostream& errors) {
    PrintFont font;
    std::string error;
    if (!font.load(defaultFontPath(), error)) {
        errors << "morvane-sudoku: " << error << "\n";
        return 1;
    }
    // Opened first, so an unwritable name is refused before any puzzle is dealt.
    OutputFile sheet(out);
    // For SVG and PNG `sheet` stays unopened, as writePicture opens a file per puzzle. On any
    // later return before the commit, its destructor removes the temporary PDF.
    if (options.format == PrintFormat::Pdf && !sheet.open(options.output, error)) {
        errors << "morvane-sudoku: " << error << "\n";
        return 1;
    }
    std::vector<PrintedPuzzle> puzzles;
    if (!collectPuzzles(sudoku, options, puzzles, errors)) return 1;
    bool written = true;
    if (options.format == PrintFormat::Pdf) {
        written = writePdf(options, font, puzzles, sheet, error);
    } else {
        // Stops at the first failure, so `error` keeps that reason. If the third picture fails,
        // the first two, already committed, stay.
        for (size_t i = 0; i < puzzles.size() && written; ++i)
            written = writePicture(options, font, puzzles[i], static_cast<int>(i) + 1, out, error);
    }
    if (!written) {
        errors << "morvane-sudoku: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace cli
