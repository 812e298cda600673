// The form the player records take while a file of compact records is written or read.
#pragma once

// The player files hold their records in the compact form of the record codec; every record outside such a file
// (a copy, a record of an older file) takes the stream form. The file's reader and writer hold this scope around
// their records, so that the record keeps its one way in and out for every form. The compact form writes the texts
// its transactions say most (a signing, a move to the minors) as their numbers in a fixed list; a reader of a file
// of the compact versions before that holds the scope without them.
class CompactPlayerRecords
{
public:
    // The writers' scope: the coded texts, or inside another scope that one's choice.
    CompactPlayerRecords() : CompactPlayerRecords(!s_active || s_codedTexts) {}
    // A reader's scope, by the version of its file.
    explicit CompactPlayerRecords(bool codedTransactionTexts) : m_previous(s_active), m_previousCoded(s_codedTexts)
    {
        s_active = true;
        s_codedTexts = codedTransactionTexts;
    }
    ~CompactPlayerRecords()
    {
        s_active = m_previous;
        s_codedTexts = m_previousCoded;
    }
    CompactPlayerRecords(const CompactPlayerRecords&) = delete;
    CompactPlayerRecords& operator=(const CompactPlayerRecords&) = delete;

    static bool active() { return s_active; }
    static bool codedTransactionTexts() { return s_active && s_codedTexts; }

private:
    inline static thread_local bool s_active = false;
    inline static thread_local bool s_codedTexts = true;
    bool m_previous;
    bool m_previousCoded;
};
