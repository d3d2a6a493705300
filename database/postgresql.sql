-- A shared data source. On Debian 12 the database's host needs the package postgresql, and each machine
-- that runs the server or kelvane-index needs odbc-postgresql, the driver that odbc.ini names as
-- "PostgreSQL ANSI", and postgresql-client for psql:
--
--     sudo apt-get install postgresql                          # on the database's host
--     sudo apt-get install odbc-postgresql postgresql-client   # where the server runs
--
-- A superuser (such as postgres) makes the user that Kelvane logs in as, and a database of that user's; then
-- that user runs this file in it, which makes the tables in a schema of that user's name:
--
--     sudo -u postgres createuser --pwprompt main
--     sudo -u postgres createdb --owner main --template template0 --encoding SQL_ASCII --locale C quarnexdb
--     psql --host HOST --username main --file database/postgresql.sql quarnexdb
--
-- Names are stored as the bytes that the images hold, in whatever character set, which is why the database
-- has no encoding of its own. Then define the data source in the odbc.ini that the server and kelvane-index
-- read: the file that ODBCINI names in their environment, or else ~/.odbc.ini of the user that runs them, or
-- /etc/odbc.ini:
--
--     [QUARNEXDB]
--     Driver = PostgreSQL ANSI
--     Servername = HOST
--     Port = 5432
--     Database = quarnexdb
--     CommLog = 0
--     ConnSettings = SET client_encoding TO 'SQL_ASCII'
--
-- Both log in as KELVANE_DB_USER (main by default) with the password KELVANE_DB_PASSWORD, from their
-- environment.

\set ON_ERROR_STOP on
BEGIN;

CREATE SCHEMA AUTHORIZATION CURRENT_USER;
\ir tables.sql

\ir postgresql-views.sql

COMMIT;
