// The form the player records take while a file of compact records is written or read.
#pragma once

// The player files hold their records in the compact form of the record codec; every record outside such a file
// (a copy, a record of an older file) takes the stream form. The file's reader and writer hold this scope around
// their records, so that the record keeps its one way in and out for every form.
class CompactPlayerRecords
{
public:
    CompactPlayerRecords() : m_previous(s_active) { s_active = true; }
    ~CompactPlayerRecords() { s_active = m_previous; }
    CompactPlayerRecords(const CompactPlayerRecords&) = delete;
    CompactPlayerRecords& operator=(const CompactPlayerRecords&) = delete;

    static bool active() { return s_active; }

private:
    inline static thread_local bool s_active = false;
    bool m_previous;
};
