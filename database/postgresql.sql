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

-- A query quotes the names of its table and of the columns that it returns ("MAIN"."PATIENT", "PNAME"), and
-- leaves those in its condition bare, which PostgreSQL reads as lower case. So each table gets a view under
-- its quoted name that has every column in both spellings.
DO $$
DECLARE
    owner text := upper(current_user);
    base record;
BEGIN
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I', owner);
    FOR base IN
        SELECT table_name AS name,
               string_agg(format('%I AS %I', column_name, upper(column_name)), ', ' ORDER BY ordinal_position)
                   AS capitals
        FROM information_schema.columns WHERE table_schema = current_user GROUP BY table_name
    LOOP
        EXECUTE format('CREATE VIEW %I.%I AS SELECT *, %s FROM %I',
                       owner, upper(base.name), base.capitals, base.name);
    END LOOP;
END
$$;

COMMIT;
