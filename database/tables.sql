-- The four tables of the query data source, in SQL that SQLite and PostgreSQL both accept.
-- sqlite.sql and postgresql.sql each add what their engine needs.
--
-- A time is the text HH:MM:SS, which sorts as times do. ISOPINSTANCEUID is the name of the image's file
-- in the storage folder, and ISTAFILENAME tells the indexer which file of that name the row was made from:
-- its inode, size and time of modification, and the revision of the indexer's rules that made the row.
--
-- PSURNAME and PNAME are those of the first component group of the patient's name. PNAMEGROUPS holds the
-- groups after it as a query returns them, each as "=" and family^given, an empty one as "=" alone; it is
-- empty when there are none, or when they would not fit whole.
--
-- PCHARACTERSET and TCHARACTERSET hold the Specific Character Set in which the row's texts (the name; the
-- study's IDs, description and physician) are read, as "\ISO 2022 IR 87", and are empty where it names
-- none. A match carries it. A text of the default repertoire reads the same in every set; only an image that
-- brings a text with other bytes gives the row its set, and erases the row's texts with other bytes that it
-- does not give.

CREATE TABLE PATIENT (
    PPATIENTID          VARCHAR(255) NOT NULL PRIMARY KEY,
    PSURNAME            VARCHAR(255),
    PNAME               VARCHAR(255),
    PSEX                VARCHAR(255),
    PDATEOFBIRTH        DATE,
    PSTATUS             VARCHAR(255),
    PNOSTUDY            VARCHAR(255),
    PNAMEGROUPS         VARCHAR(255),
    PCHARACTERSET       VARCHAR(255)
);
CREATE INDEX PATIENT_BY_SURNAME ON PATIENT (PSURNAME);
CREATE INDEX PATIENT_BY_NAME ON PATIENT (PNAME);

CREATE TABLE STUDY (
    TSTUDYINSTANCEUID   VARCHAR(255) NOT NULL PRIMARY KEY,
    TPATIENTID          VARCHAR(255) NOT NULL REFERENCES PATIENT,
    TSTUDYID            VARCHAR(255),
    TNUMBER             VARCHAR(255),
    TDATE               DATE,
    TTIME               VARCHAR(255),
    TSTUDYDESCRIPTION   VARCHAR(255),
    TACCESSIONNUMBER    VARCHAR(255),
    TREFERRINGPHYSICIAN VARCHAR(255),
    TNOSERIES           VARCHAR(255),
    TCHARACTERSET       VARCHAR(255)
);
CREATE INDEX STUDY_BY_PATIENT ON STUDY (TPATIENTID);
CREATE INDEX STUDY_BY_DATE ON STUDY (TDATE, TTIME);
CREATE INDEX STUDY_BY_ACCESSION ON STUDY (TACCESSIONNUMBER);
CREATE INDEX STUDY_BY_ID ON STUDY (TSTUDYID);

-- A modality, a series number or an image number is shared by much of the archive. Each is indexed behind
-- its parent's key, so that a query about one patient is never led through everybody's CT series.
CREATE TABLE SERIES (
    ESERIESINSTANCEUID  VARCHAR(255) NOT NULL PRIMARY KEY,
    ESTUDYINSTANCEUID   VARCHAR(255) NOT NULL REFERENCES STUDY,
    ENUMBER             VARCHAR(255),
    EDATE               DATE,
    ETIME               VARCHAR(255),
    ESERIESDESCRIPTION  VARCHAR(255),
    EMODALITY           VARCHAR(255),
    EBODYPART           VARCHAR(255),
    EPATIENTPOSITION    VARCHAR(255),
    ELATERALITY         VARCHAR(255),
    ESTATUS             VARCHAR(255),
    ERADIOLOGIST        VARCHAR(255),
    ESIZE               DOUBLE PRECISION,
    ECDSERIALNUMBER     VARCHAR(255),
    ENOIMAGES           INTEGER
);
CREATE INDEX SERIES_BY_STUDY ON SERIES (ESTUDYINSTANCEUID, EMODALITY, ENUMBER);

CREATE TABLE IMAGE (
    ISOPINSTANCEUID     VARCHAR(255) NOT NULL PRIMARY KEY,
    ISERIESINSTANCEUID  VARCHAR(255) NOT NULL REFERENCES SERIES,
    INUMBER             INTEGER,
    IDATE               DATE,
    ITIME               VARCHAR(255),
    IPATIENTORIENTATION VARCHAR(255),
    ISIZE               DOUBLE PRECISION,
    ISTAFILENAME        VARCHAR(255),
    ILTAFILENAME        VARCHAR(255),
    IOVERLAY            VARCHAR(255),
    IFOSSIL             VARCHAR(255),
    IKEY                VARCHAR(255)
);
CREATE INDEX IMAGE_BY_SERIES ON IMAGE (ISERIESINSTANCEUID, INUMBER);
