// The league history screens' own look: a dark panel like the home page's, light rows and the home boxes' header.
#pragma once

inline const char* historyScreenStyle()
{
    return R"(
BackgroundLabel#history_box {
    background-color: rgba(22, 27, 34, 88%);
    border: 1px solid #2a333e;
    border-radius: 3px;
}
QTreeWidget#NoHover, QTreeWidget#alternate_row_color {
    background: transparent;
    alternate-background-color: rgba(255, 255, 255, 5%);
    color: #e6edf3;
    border: none;
    font-size: 13px;
}
QTreeWidget#NoHover QHeaderView, QTreeWidget#alternate_row_color QHeaderView {
    background-color: #222a34;
}
QTreeWidget#NoHover QHeaderView::section, QTreeWidget#alternate_row_color QHeaderView::section {
    background-color: #222a34;
    color: #c9d4de;
    border: none;
    font-size: 11px;
    font-weight: bold;
    padding: 2px 4px;
}
QLabel#TableClick, QLabel#table_click { background: transparent; color: #e6edf3; font-size: 12px; }
QLabel#hof_flag { background: transparent; color: #c9d4de; font-size: 11px; }
)";
}
