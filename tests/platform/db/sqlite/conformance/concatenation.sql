-- || concatenates at the level of binary + and -, left to right, over whole operands,
-- reading a null as empty text.

-- An addition before || is done first
SELECT 1+2||'x', 10-2||'kg' FROM DUAL
=> '3x' | '8kg'

-- A multiplication after || is done first
SELECT 'x'||2*3 FROM DUAL
=> 'x6'

-- An addition after || applies to the concatenation
SELECT 1||2+3 FROM DUAL
=> 15

-- A signed number
SELECT 'n'||-1 FROM DUAL
=> 'n-1'

-- A quotient in the session's decimal character
SELECT 'media: '||7/2 FROM DUAL
=> 'media: 3,5'

-- Nulls read as empty text; nothing at all is null
SELECT 'a'||NULL||'b', NULL||NULL FROM DUAL
=> 'ab' | NULL

-- CASE on either side
SELECT 'v='||CASE WHEN 1 = 1 THEN 'sim' END, CASE WHEN 1 = 2 THEN 'x' ELSE 'y' END||'z' FROM DUAL
=> 'v=sim' | 'yz'

-- Inside a call and a condition
SELECT LENGTH('ab'||'cd') FROM DUAL WHERE 'a'||'b' = 'ab'
=> 4

-- A || without its right operand is an error
SELECT 'A' || FROM DUAL
=> error The operator || has no operand on its right

-- A || at the end of the text is an error
SELECT 'A' ||
=> error The operator || has no operand on its right
