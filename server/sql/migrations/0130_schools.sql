-- Schools: rosters of members and the seats bought for students. A student in
-- a school's roster holds a platinum seat; "seats_used" counts them.

create table public.schools (
  id uuid primary key references public.profiles (id) on delete cascade,
  seat_limit integer not null default 0 check (seat_limit >= 0),
  seats_used integer not null default 0 check (seats_used >= 0),
  created_at timestamptz not null default now()
);

create table public.school_members (
  school_id uuid not null references public.profiles (id) on delete cascade,
  member_id uuid not null references public.profiles (id) on delete cascade,
  member_role text not null check (member_role in ('teacher', 'student', 'parent')),
  created_at timestamptz not null default now(),
  primary key (school_id, member_id)
);
create index school_members_member_id_idx on public.school_members (member_id);
create index school_members_school_role_idx on public.school_members (school_id, member_role);

create function private.school_member_check() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
declare
  actual_role text;
  seats public.schools;
begin
  if (select role from public.profiles where id = new.school_id) is distinct from 'school' then
    raise exception 'Only school accounts have members.' using errcode = '42501';
  end if;
  select role into actual_role from public.profiles where id = new.member_id;
  if actual_role is distinct from new.member_role then
    raise exception 'That account is not a %.', new.member_role using errcode = '23514';
  end if;
  if exists (select 1 from public.school_members where school_id = new.school_id and member_id = new.member_id) then
    raise exception 'That % is already a member of your school.', new.member_role using errcode = '23505';
  end if;
  if new.member_role = 'student' then
    insert into public.schools (id) values (new.school_id) on conflict do nothing;
    -- Lock the school's row so two additions cannot both take the last seat.
    select * into seats from public.schools where id = new.school_id for update;
    if seats.seats_used >= seats.seat_limit then
      raise exception 'No seats left. Buy more seats to add students.' using errcode = '23514';
    end if;
  end if;
  return new;
end
$$;

create trigger school_members_check
  before insert on public.school_members
  for each row execute function private.school_member_check();

create function private.school_members_changed() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
declare
  row_ public.school_members;
begin
  row_ := case when tg_op = 'DELETE' then old else new end;
  if row_.member_role <> 'student' then
    return null;
  end if;
  if tg_op = 'INSERT' then
    insert into public.entitlements (user_id, source, tier, school_id)
    values (new.member_id, 'school_seat', 'platinum', new.school_id)
    on conflict do nothing;
  else
    delete from public.entitlements
     where user_id = old.member_id and school_id = old.school_id and source = 'school_seat';
  end if;
  update public.schools s
     set seats_used = (select count(*) from public.school_members m
                        where m.school_id = row_.school_id and m.member_role = 'student')
   where s.id = row_.school_id;
  return null;
end
$$;

create trigger school_members_changed
  after insert or delete on public.school_members
  for each row execute function private.school_members_changed();
