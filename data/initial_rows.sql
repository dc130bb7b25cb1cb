/*
 * The one-row settings tables and the languages of the delivered database.
 * Run after schema.sql with the connection character set UTF8.
 */

INSERT INTO TQ_LANGUAGES (FLANGKEY, FLANGDES, FLANGTRA, FLANGSEL) VALUES (1, 'English', 'Inglés', 'Y');
INSERT INTO TQ_LANGUAGES (FLANGKEY, FLANGDES, FLANGTRA, FLANGSEL) VALUES (2, 'Spanish', 'Español', 'N');

/* Build number and build date are rewritten by the main window at every start. The version
   stamps of the reference tables and the help document start at 1: a stored stamp of 0 never
   asks for a download, and any stamp of the association's update information is higher, so
   the first transmission brings the association's own tables in place of the delivered ones. */
INSERT INTO UPDATES_CTL (FUPDTKEY, FLASTBLD, FLUPDATE, FSIRESMT, FBREEDMT, FCOUNTMT, FHLPDCMT)
    VALUES (1, 6118, DATE '2024-04-05', 1, 1, 1, 1);

INSERT INTO USER_OPTIONS (FOPTSKEY, FHILIGHT, FCONFDEL, FCONFCOM, FMAXSCRN, FENTRTAB)
    VALUES ('1', 'Y', 'Y', 'Y', 'Y', 'N');

COMMIT;
