-- Study assistant: how many questions each student asked in the current
-- minute and day. Kept here, not in a server's memory, so the limits hold
-- across request threads and server instances. The service alone reads it.
create table private.nilo_usage (
  user_id uuid primary key references auth.users (id) on delete cascade,
  minute_start timestamptz not null,
  minute_count integer not null default 0,
  day_start timestamptz not null,
  day_count integer not null default 0
);
alter table private.nilo_usage enable row level security;
revoke all on private.nilo_usage from public, anon, authenticated;

-- Admits one question of `p_user`: the caller must be a student; then the
-- minute and day windows are checked and, only when both have room, counted.
-- Returns is_student, and retry_after = 0 when admitted, else the seconds
-- until the fuller window ends (nothing is counted then).
create function private.nilo_take_turn(p_user uuid, p_per_minute integer, p_per_day integer)
  returns table (is_student boolean, retry_after integer)
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  u private.nilo_usage;
  wait_ integer := 0;
begin
  -- A count lost in a crash costs nothing; a disk flush per question would.
  perform set_config('synchronous_commit', 'off', true);
  if p_user is null or not exists (select 1 from public.profiles p where p.id = p_user and p.role = 'student') then
    return query select false, 0;
    return;
  end if;
  insert into private.nilo_usage (user_id, minute_start, minute_count, day_start, day_count)
  values (p_user, now(), 0, now(), 0)
  on conflict (user_id) do nothing;
  select * into u from private.nilo_usage where user_id = p_user for update;
  if u.minute_start + interval '1 minute' <= now() then
    u.minute_start := now();
    u.minute_count := 0;
  end if;
  if u.day_start + interval '1 day' <= now() then
    u.day_start := now();
    u.day_count := 0;
  end if;
  if u.day_count >= p_per_day then
    wait_ := greatest(1, ceil(extract(epoch from (u.day_start + interval '1 day' - now())))::integer);
  elsif u.minute_count >= p_per_minute then
    wait_ := greatest(1, ceil(extract(epoch from (u.minute_start + interval '1 minute' - now())))::integer);
  else
    u.minute_count := u.minute_count + 1;
    u.day_count := u.day_count + 1;
  end if;
  update private.nilo_usage
     set minute_start = u.minute_start, minute_count = u.minute_count,
         day_start = u.day_start, day_count = u.day_count
   where user_id = p_user;
  return query select true, wait_;
end
$$;
revoke execute on function private.nilo_take_turn(uuid, integer, integer) from public;
grant execute on function private.nilo_take_turn(uuid, integer, integer) to service_role;
