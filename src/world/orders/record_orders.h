// The orders of record-book holders by their record value.
#pragma once

struct RecordHolder;
struct RecordHolder2;

// Less-than predicates: true when a goes before b; strict weak orders. Holders compare by their record value
// alone (value of a career board's holder, value_b of a season board's); equal values keep no defined order.
bool LessByRecordValue12Desc(const RecordHolder& a, const RecordHolder& b);
// Records where less is better.
bool LessByRecordValue12Asc(const RecordHolder& a, const RecordHolder& b);
bool LessByRecordValue16Desc(const RecordHolder2& a, const RecordHolder2& b);
bool LessByRecordValue16Asc(const RecordHolder2& a, const RecordHolder2& b);
