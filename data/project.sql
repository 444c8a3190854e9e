-- The project database. A data record is one row of E1 and every row with its ID in the other tables.
-- Types: SMALLINT has 16 bits, INTEGER 32, FLOAT is single precision. Depths run downward from the head.
-- No index is unique: lists are written column by column, so their keys are incomplete on the way.

-- Record list: name, comment, mark.
CREATE TABLE E1 (ID INTEGER, KEN VARCHAR(8) COLLATE NOCASE, KOM VARCHAR(50), AKT BOOLEAN DEFAULT 0);
CREATE INDEX E1_key ON E1 (ID);

-- Method, and the pile or wall.
CREATE TABLE E2 (ID INTEGER, BVERF SMALLINT, EBERA SMALLINT, EBERP SMALLINT,
                 PHI FLOAT, B FLOAT, L FLOAT, A FLOAT, GA FLOAT);
CREATE INDEX E2_key ON E2 (ID);

-- Loads at the head.
CREATE TABLE E3 (ID INTEGER, V FLOAT, H FLOAT, M FLOAT);
CREATE INDEX E3_key ON E3 (ID);

-- Anchors.
CREATE TABLE E4 (ID INTEGER, ANKNR SMALLINT, ANKZ FLOAT, ANKL FLOAT, DEANK FLOAT);
CREATE INDEX E4_key ON E4 (ID, ANKNR);

-- Earth pressures. K: 10 left active, 11 left passive, 20 right active, 21 right passive. OUE: 0 above, 1 below.
CREATE TABLE E5 (ID INTEGER, K SMALLINT, I1 SMALLINT, OUE SMALLINT, ZE FLOAT, EH FLOAT, EV FLOAT);
CREATE INDEX E5_key ON E5 (ID, K, I1, OUE);

-- Water pressures. K: 1 left, 2 right.
CREATE TABLE E6 (ID INTEGER, K SMALLINT, I1 SMALLINT, ZW FLOAT, WH FLOAT, WV FLOAT);
CREATE INDEX E6_key ON E6 (ID, K, I1);

-- Calculation settings and ground levels.
CREATE TABLE E7 (ID INTEGER, KREG SMALLINT, KRIT SMALLINT, DE FLOAT, ETAG FLOAT, ZULEB FLOAT,
                 H0 FLOAT, HD FLOAT, DELH FLOAT, H2 FLOAT, DELH2 FLOAT,
                 KAA1 FLOAT, KAA2 FLOAT, KAP1 FLOAT, KAP2 FLOAT, DEZMAX FLOAT, Z1 FLOAT, Z2 FLOAT);
CREATE INDEX E7_key ON E7 (ID);

-- Result header and drawing switches. BONEU: the results are missing or outdated.
CREATE TABLE A1 (ID INTEGER, BONEU BOOLEAN, HH FLOAT, H2 FLOAT,
                 GITX SMALLINT, GITZ SMALLINT, STERD SMALLINT, STERDD SMALLINT, STWA SMALLINT);
CREATE INDEX A1_key ON A1 (ID);

-- Resulting pressures at the strip boundaries. OU: 0 above, 1 below.
CREATE TABLE A2 (ID INTEGER, K SMALLINT, I1 SMALLINT, OU SMALLINT, EV FLOAT, EH FLOAT, WH FLOAT, WV FLOAT, ZPS FLOAT);
CREATE INDEX A2_key ON A2 (ID, K, I1, OU);

-- Strip forces.
CREATE TABLE A3 (ID INTEGER, K SMALLINT, I1 SMALLINT,
                 PEH FLOAT, PEV FLOAT, PWH FLOAT, PWV FLOAT, ZP FLOAT, PRH FLOAT, PRV FLOAT);
CREATE INDEX A3_key ON A3 (ID, K, I1);

-- Section forces at the head, the strip middles and the toe.
CREATE TABLE A4 (ID INTEGER, I1 SMALLINT, Z FLOAT, V FLOAT, Q FLOAT, M FLOAT);
CREATE INDEX A4_key ON A4 (ID, I1);

-- Reserved; it has no content.
CREATE TABLE A5 (ID INTEGER);

-- The passes of the iteration. I1 counts the depths, I2 the pivot heights within a depth.
CREATE TABLE A6 (ID INTEGER, I1 SMALLINT, I2 SMALLINT, H FLOAT, H2 FLOAT, QV FLOAT, QH FLOAT, E FLOAT, ETAG FLOAT);
CREATE INDEX A6_key ON A6 (ID, I1, I2);

-- Corners of the passive wedges that the transition zone takes away.
CREATE TABLE A7 (ID INTEGER, K SMALLINT, I1 SMALLINT, Z FLOAT, EH FLOAT, EV FLOAT);
CREATE INDEX A7_key ON A7 (ID, K, I1);

-- Diagram settings, one row for each picture.
CREATE TABLE G0 (ID INTEGER, IDOBJEKT SMALLINT, OX SMALLINT, OY SMALLINT, RL FLOAT, RR FLOAT, RO FLOAT, RU FLOAT,
                 MYMX FLOAT, MX FLOAT, MY FLOAT, MSP FLOAT, XMIN FLOAT, XMAX FLOAT, YMIN FLOAT, YMAX FLOAT);
CREATE INDEX G0_key ON G0 (ID, IDOBJEKT);
