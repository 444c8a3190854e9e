-- The defaults database: the presets by which a grid reads the text files of measuring electronics.

-- One row for each preset, named AKVK. ZL: values in a cycle.
-- DATUM, UHRZEIT: where TT, MM, JJ or JJJJ, and hh, mm, ss stand in a value.
-- KENZ1NR: size of the file's header; without it, KENZ1KZ is the marker that ends the header.
-- TZS stands between values, TZZ behind each cycle; both may be <BLANK> or <TAB>, and are null for a line end.
CREATE TABLE VELMORA_VE1 (IDK INTEGER, AKVK TEXT, ZL SMALLINT, DATUM TEXT, UHRZEIT TEXT,
                          KENZ1NR TEXT, KENZ1KZ TEXT, TZS TEXT, TZZ TEXT);

-- One row for each channel of a preset; MNR counts from 0. SPALTE: key of the grid column.
-- POSITION: place in the cycle, from 0; null switches the channel off.
-- PRAEFIX, SUFFIX: as many characters are cut from each value. FAKTOR: multiplies it.
CREATE TABLE VELMORA_VE2 (IDK INTEGER, MNR SMALLINT, SPALTE TEXT, POSITION SMALLINT,
                          PRAEFIX TEXT, SUFFIX TEXT, FAKTOR FLOAT DEFAULT 1, FORMAT TEXT);
