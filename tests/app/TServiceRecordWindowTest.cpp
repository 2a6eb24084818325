/*
 * Checks the service record window against a real record database in a temporary folder. The
 * fixture writes three finished sessions through the record before the window is shown, and the
 * tests then read the tables, type into the filters and save reports through the widgets. A manual
 * clock supplies the dates, which makes the weekly count predictable. One test stands apart and
 * opens the window from the boot window's menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/TApplicationWindows.h"
#include "app/TFormBoot.h"
#include "app/TFormServiceRecord.h"
#include "platform/time/TManualClock.h"
#include "record/TSqliteRecord.h"
#include "tests/app/TScriptedMessageBoxes.h"
#include "tests/support/ChildControl.h"

namespace {

namespace fs = std::filesystem;

// Gives the cells in the order shown, from the top row down. The column must be filled in every
// row, because item() returns null for a cell that was never set.
std::vector<std::string> Column(QTableWidget& table, int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < table.rowCount(); ++row) {
        cells.push_back(table.item(row, column)->text().toStdString());
    }
    return cells;
}

TEST(ServiceRecordWindow, IsInTheBootWindowsMenuBesideVersion) {
    TScriptedMessageBoxes boxes;
    TApplicationWindows windows(&boxes);
    windows.Start();
    auto& menu = Child<QMenu>(windows.FormBoot(), "PopupMenu1");
    // Stops the test here if the menu is too short, since actions 0 and 1 are indexed below.
    ASSERT_GE(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->objectName().toStdString(), "MenuVersion");
    EXPECT_EQ(menu.actions()[1]->objectName().toStdString(), "MenuServiceRecord");
    EXPECT_EQ(menu.actions()[1]->text().toStdString(), "Service record");
    menu.actions()[1]->trigger();
    EXPECT_TRUE(windows.FormServiceRecord().isVisible());
    EXPECT_EQ(windows.FormServiceRecord().windowTitle().toStdString(), "Service record");
    EXPECT_TRUE(windows.FormBoot().isVisible());  // not modal: the boot window stays usable
}

class ServiceRecordWindowTest : public testing::Test {
protected:
    // Leaves sessions 1 and 2 on bench-a and session 3 on bench-b, each ended before the next
    // starts. The folder is cleared first in case an earlier run with the same process id left one
    // behind.
    void SetUp() override {
        fs::remove_all(folder);
        for (const char* usbId : {"AAAA111111473EFA20", "", "BBBB222222473EFA20"}) {
            record.SetBench(usbId[0] == 'B' ? "bench-b" : "bench-a", "tech");
            ASSERT_TRUE(
                record.StartSession({1, 1025, usbId, "", "Corvel Photo T500", "USB001", ""}))
                << record.LastError();
            TRecordEntry print;
            print.kind = TRecordKind::Print;
            print.item = std::string("Nozzle check pattern print for ") + usbId;
            record.Record(print);
            record.EndSession();
        }
        // The path is read when the window asks for it, not now, so a test can set reportPath just
        // before it presses the save button.
        window.SetReportPathSource([this](std::string& path) {
            path = reportPath;
            return !path.empty();
        });
        window.show();
    }
    void TearDown() override { fs::remove_all(folder); }

    QTableWidget& Sessions() { return Child<QTableWidget>(window, "SessionList"); }
    QTableWidget& Entries() { return Child<QTableWidget>(window, "EntryList"); }

    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process share the name, so the folder is removed around each of them.
    const std::string folder =
        fs::temp_directory_path() / ("svc-record-window-" + std::to_string(::getpid()));
    TManualClock clock;
    // The order of these members matters: the record takes the folder and the clock, and the
    // window takes the record, the clock and the boxes, so each must already be constructed.
    TSqliteRecord record{folder + "/service-record.db", clock};
    TScriptedMessageBoxes boxes;
    TFormServiceRecord window{record, clock, boxes};
    std::string reportPath;
};

TEST_F(ServiceRecordWindowTest, ListsSessionsNewestFirstAndFiltersByUsbId) {
    EXPECT_EQ(Column(Sessions(), 0), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(Column(Sessions(), 5), (std::vector<std::string>{"BBBB222222473EFA20", "unidentified",
                                                               "AAAA111111473EFA20"}));
    // The newest session is selected without a click, and its entries are already listed.
    EXPECT_EQ(window.SelectedSession(), 3);
    EXPECT_EQ(Column(Entries(), 2), (std::vector<std::string>{"USB ID",
                                                              "Nozzle check pattern print for "
                                                              "BBBB222222473EFA20"}));
    // Every cell, cut off or not, has its whole text as its tooltip.
    for (int row = 0; row < Entries().rowCount(); ++row) {
        for (int column = 0; column < Entries().columnCount(); ++column) {
            if (const QTableWidgetItem* item = Entries().item(row, column); item != nullptr) {
                EXPECT_EQ(item->toolTip(), item->text());
            }
        }
    }

    // Part of the ID in lower case is enough: aaaa1 finds AAAA111111473EFA20, which is session 1.
    Child<QLineEdit>(window, "UsbIdFilterEdit").setText("aaaa1");
    EXPECT_EQ(Column(Sessions(), 0), (std::vector<std::string>{"1"}));
    Sessions().selectRow(0);
    EXPECT_EQ(Column(Entries(), 1), (std::vector<std::string>{"read", "print"}));
    // With no session left, the entry list must empty as well and there is no report to save.
    Child<QLineEdit>(window, "UsbIdFilterEdit").setText("ZZZZ");
    EXPECT_EQ(Sessions().rowCount(), 0);
    EXPECT_EQ(Entries().rowCount(), 0);
    EXPECT_FALSE(Child<QPushButton>(window, "SaveReportBtn").isEnabled());
}

TEST_F(ServiceRecordWindowTest, FiltersByBenchAndDateSaysWhichRecordAndCountsInItsStatisticsTab) {
    EXPECT_EQ(Column(Sessions(), 7), (std::vector<std::string>{"bench-b", "bench-a", "bench-a"}));
    EXPECT_EQ(Child<QLabel>(window, "RecordWhereLbl").text().toStdString(),
              "Showing the service record in " + folder + "/service-record.db.");
    Child<QLineEdit>(window, "BenchFilterEdit").setText("bench-a");
    EXPECT_EQ(Column(Sessions(), 0), (std::vector<std::string>{"2", "1"}));
    // The text is compared as it stands, quotes included. No bench has this name, so the list is
    // empty and does not show all three sessions.
    Child<QLineEdit>(window, "BenchFilterEdit").setText("bench-a' OR 'x'='x");
    EXPECT_EQ(Sessions().rowCount(), 0);
    Child<QLineEdit>(window, "BenchFilterEdit").clear();
    // The sessions lie in week 2004-W27 but before 4 July, so this date excludes them all.
    Child<QLineEdit>(window, "SinceFilterEdit").setText("2004-07-04");
    EXPECT_EQ(Sessions().rowCount(), 0);
    // There is no month 13, so the window explains the accepted formats in its note.
    Child<QLineEdit>(window, "SinceFilterEdit").setText("2004-13-01");
    EXPECT_EQ(Child<QLabel>(window, "RecordNoteLbl").text().toStdString(),
              "Since takes a date as YYYY-MM-DD or YYYY-MM-DD HH:MM:SS.");
    Child<QLineEdit>(window, "SinceFilterEdit").clear();
    auto& tabs = Child<QTabWidget>(window, "ServiceRecordTabs");
    tabs.setCurrentIndex(1);
    // rfind with position 0 returns 0 only if the text starts with this string, so whatever
    // follows the weekly count is left open.
    EXPECT_EQ(Child<QPlainTextEdit>(window, "StatsText")
                  .toPlainText()
                  .toStdString()
                  .rfind("Sessions: 3\nPrinters serviced per week:\n  2004-W27  3\n", 0),
              0u)
        << Child<QPlainTextEdit>(window, "StatsText").toPlainText().toStdString();
}

TEST_F(ServiceRecordWindowTest, SavesTheChosenSessionsReportWhereTheTechnicianSays) {
    // Newest first, so row 2 is session 1.
    Sessions().selectRow(2);
    reportPath = folder + "/session-1.html";
    Child<QPushButton>(window, "SaveReportBtn").click();
    std::ifstream in(reportPath);
    // The extra parentheses keep the compiler from reading this line as a function declaration.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("USB ID AAAA111111473EFA20"), std::string::npos);
    // A report that was saved brings up no message box.
    EXPECT_TRUE(boxes.boxes.empty());

    // The ending of the file name decides: .txt is refused with a box and no file is created.
    reportPath = folder + "/session-1.txt";
    Child<QPushButton>(window, "SaveReportBtn").click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "The service report cannot be saved: the report file must end in .html or .pdf.");
    EXPECT_FALSE(fs::exists(reportPath));
}

}  // namespace
