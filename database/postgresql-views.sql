-- A query quotes the names of its table and of the columns that it returns ("MAIN"."PATIENT", "PNAME"), and
-- leaves those in its condition bare, which PostgreSQL reads as lower case. So each table gets a view under
-- its quoted name that has every column in both spellings.
--
-- A view has the columns that its table had when the view was made. So this makes every view anew, and
-- kelvane-index runs it again when it adds a column to a table.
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
        FROM information_schema.columns JOIN information_schema.tables
            USING (table_catalog, table_schema, table_name)
        WHERE table_schema = current_user AND table_type = 'BASE TABLE'
        GROUP BY table_name
    LOOP
        EXECUTE format('DROP VIEW IF EXISTS %I.%I', owner, upper(base.name));
        EXECUTE format('CREATE VIEW %I.%I AS SELECT *, %s FROM %I',
                       owner, upper(base.name), base.capitals, base.name);
    END LOOP;
END
$$;
