-- A shared data source. Run this as the user that Kelvane logs in as, in a database of that user's:
--
--     createuser --pwprompt main
--     createdb --owner main --template template0 --encoding SQL_ASCII --locale C quarnexdb
--     psql --host HOST --username main --file database/postgresql.sql quarnexdb
--
-- Names are stored as the bytes that the images hold, in whatever character set, which is why the database
-- has no encoding of its own. Then define the data source in odbc.ini:
--
--     [QUARNEXDB]
--     Driver = PostgreSQL ANSI
--     Servername = HOST
--     Port = 5432
--     Database = quarnexdb
--     CommLog = 0
--     ConnSettings = SET client_encoding TO 'SQL_ASCII'

\set ON_ERROR_STOP on
BEGIN;

CREATE SCHEMA AUTHORIZATION CURRENT_USER;
\ir tables.sql

\ir postgresql-views.sql

COMMIT;
