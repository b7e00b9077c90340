-- Numbers computed in a statement are decimals, as on Oracle: the functions read a computed
-- value as the decimal it stands for, not as the nearest binary fraction.

-- TRUNC of a sum keeps the decimal it makes
SELECT TRUNC(0.7 + 0.1, 1), TRUNC(0.7 + 0.1, 2) FROM DUAL
=> 0.8 | 0.8

-- ROUND of a product rounds the decimal half up
SELECT ROUND(1.15 * 3, 1), ROUND(0.15 * 3 + 0.05) FROM DUAL
=> 3.5 | 1

-- FLOOR, CEIL and TRUNC without decimals give the whole number the decimal holds
SELECT FLOOR((0.7 + 0.1) * 10), CEIL((0.1 + 0.2) * 10), TRUNC((0.7 + 0.1) * 10) FROM DUAL
=> 8 | 3 | 8

-- MOD of computed numbers
SELECT MOD((0.7 + 0.1) * 10, 3), MOD(0.7 + 0.1, 0.4) FROM DUAL
=> 2 | 0

-- TO_CHAR writes the decimal, with and without a model
SELECT TO_CHAR(0.1 + 0.2), TO_CHAR(1.15 * 3, 'FM0D0'), TO_CHAR(0.1 + 0.2, 'FM0D00000000000000000') FROM DUAL
=> ',3' | '3,5' | '0,30000000000000000'

-- DECODE and NULLIF compare the decimals
SELECT DECODE(0.1 + 0.2, 0.3, 'igual', 'diferente'), NVL(NULLIF(0.1 + 0.2, 0.3), -1) FROM DUAL
=> 'igual' | -1

-- Whole minutes between 08:00 and 08:36 of one day
SELECT TRUNC((TO_DATE('15/12/2026 08:36', 'DD/MM/YYYY HH24:MI') - TO_DATE('15/12/2026 08:00', 'DD/MM/YYYY HH24:MI')) * 24 * 60) FROM DUAL
=> 36

-- Whole hours between 08:00 and 17:00 of one day
SELECT FLOOR((TO_DATE('15/12/2026 17:00', 'DD/MM/YYYY HH24:MI') - TO_DATE('15/12/2026 08:00', 'DD/MM/YYYY HH24:MI')) * 24) FROM DUAL
=> 9

-- Whole seconds between 08:00 and 08:36 of one day
SELECT TRUNC((TO_DATE('15/12/2026 08:36', 'DD/MM/YYYY HH24:MI') - TO_DATE('15/12/2026 08:00', 'DD/MM/YYYY HH24:MI')) * 86400) FROM DUAL
=> 2160
