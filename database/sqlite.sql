-- The embedded data source. `setup` runs this in the sqlite3 shell, from this folder.
-- SQLite calls its own database "main", so with that user name the owner-qualified names need nothing more.
-- A date is the text YYYY-MM-DD, as TO_DATE (SqliteExtension.cpp) returns it.

-- Queries then never wait for the indexer.
PRAGMA journal_mode = WAL;

BEGIN;
.read tables.sql
COMMIT;
