// The form the player records take while a file of compact records is written or read.
#pragma once

// The retired players' file holds its records in the compact form of the record codec; the active players' file,
// and every record outside such a file, in the stream form. The file's reader and writer hold this scope around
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
