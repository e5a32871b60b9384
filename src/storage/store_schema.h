#pragma once

class SqliteDatabase;

// The schema's history. Each step turns version N-1 into N; steps are only ever
// appended, never edited, so every file ever written can be brought up to date.
namespace StoreSchema {

int latestVersion();

// Refuses a file written by a newer Pawlet before anything else touches it.
void checkVersion(SqliteDatabase &db);

// Brings the file up to `targetVersion` (default: the latest) in one write
// transaction. A file from a newer Pawlet is refused, never touched.
void migrate(SqliteDatabase &db, int targetVersion = -1);

} // namespace StoreSchema
