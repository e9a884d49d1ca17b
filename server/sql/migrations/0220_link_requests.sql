-- A unique code is an invitation, not a key. Linking an existing account by
-- its code (a parent to a student, a teacher's class or a school to a
-- student, a school to a teacher or parent) only asks: the member sees who
-- asks and accepts or declines in the app. Until then the asker sees the
-- member's display name and nothing else. Accounts a parent or school creates
-- themselves are linked at once (see 0190). Link tables hold accepted links
-- only, so every rule that reads them stays as it was.

create table public.link_requests (
  id uuid primary key default gen_random_uuid(),
  kind text not null check (kind in ('parent', 'class', 'school')),
  requester_id uuid not null references public.profiles (id) on delete cascade,
  member_id uuid not null references public.profiles (id) on delete cascade,
  member_role text not null check (member_role in ('student', 'teacher', 'parent')),
  class_id uuid references public.classes (id) on delete cascade,
  status text not null default 'pending' check (status in ('pending', 'declined')),
  created_at timestamptz not null default now(),
  -- A pending request lapses unanswered; a declined one keeps the asker from
  -- asking again until then.
  expires_at timestamptz not null default now() + interval '14 days',
  check ((kind = 'class') = (class_id is not null)),
  check (requester_id <> member_id)
);
create unique index link_requests_once on public.link_requests
  (kind, requester_id, member_id, coalesce(class_id, '00000000-0000-0000-0000-000000000000'::uuid));
create index link_requests_member_id_idx on public.link_requests (member_id);
create index link_requests_requester_id_idx on public.link_requests (requester_id);
-- Reached only through the procedures below.
alter table public.link_requests enable row level security;

-- Attempts per caller and action in fixed windows, shared by every request
-- thread and server instance. The service counts an attempt in a transaction
-- of its own, so a failed lookup still counts.
create table private.attempt_windows (
  user_id uuid not null,
  action text not null,
  window_start timestamptz not null,
  attempts integer not null default 0,
  primary key (user_id, action)
);

-- Counts one attempt. Returns 0 when allowed, else the seconds until the
-- caller's window ends.
create function private.take_attempt(p_user uuid, p_action text, p_limit integer, p_window_seconds integer)
  returns integer
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  w private.attempt_windows;
  window_ interval := make_interval(secs => p_window_seconds);
begin
  if p_user is null then
    return 0;
  end if;
  insert into private.attempt_windows as a (user_id, action, window_start, attempts)
  values (p_user, p_action, now(), 1)
  on conflict (user_id, action) do update
    set window_start = case when a.window_start + window_ <= now() then now() else a.window_start end,
        attempts = case when a.window_start + window_ <= now() then 1 else a.attempts + 1 end
  returning * into w;
  if w.attempts > p_limit then
    return greatest(1, ceil(extract(epoch from (w.window_start + window_ - now())))::integer);
  end if;
  -- Old windows of other callers go now and then.
  if random() < 0.01 then
    delete from private.attempt_windows where window_start < now() - interval '1 day';
  end if;
  return 0;
end
$$;

-- Asks `p_code`'s account to join: 'linked' when it already is, otherwise
-- 'pending'. Refusals raise readable messages.
create function private.request_link(
  p_kind text, p_requester uuid, p_code text, p_member_role text, p_class_id uuid default null)
  returns table (status text, request_id uuid, display_name text)
  language plpgsql security definer
  set search_path = ''
as $$
declare
  requester_role text := (select role from public.profiles where id = p_requester);
  member uuid;
  member_name text;
  seats public.schools;
  existing public.link_requests;
begin
  if p_kind = 'parent' then
    perform private.require_role(p_requester, 'parent');
    p_member_role := 'student';
  elsif p_kind = 'class' then
    if p_class_id is null or not exists (
         select 1 from public.classes where id = p_class_id and teacher_id = p_requester) then
      raise exception 'You can only add students to your own classes.' using errcode = '42501';
    end if;
    p_member_role := 'student';
  elsif p_kind = 'school' then
    perform private.require_role(p_requester, 'school');
    if p_member_role is null or p_member_role not in ('teacher', 'student', 'parent') then
      raise exception 'Choose a role: teacher, student or parent.' using errcode = '22023';
    end if;
  else
    raise exception 'Unknown kind of link.' using errcode = '22023';
  end if;

  select r.id, r.display_name into member, member_name from private.resolve_code(p_code, p_member_role) r;
  if member = p_requester then
    raise exception 'That is your own code.' using errcode = '22023';
  end if;

  if (p_kind = 'parent' and exists (
        select 1 from public.parent_child_links where parent_id = p_requester and child_id = member))
     or (p_kind = 'class' and exists (
        select 1 from public.teacher_class_students where class_id = p_class_id and student_id = member))
     or (p_kind = 'school' and exists (
        select 1 from public.school_members where school_id = p_requester and member_id = member)) then
    return query select 'linked'::text, null::uuid, member_name;
    return;
  end if;

  if p_kind = 'school' and p_member_role = 'student' then
    select * into seats from public.schools where id = p_requester;
    if seats.id is null or seats.seats_used >= seats.seat_limit then
      raise exception 'No seats left. Buy more seats to add students.' using errcode = '23514';
    end if;
  end if;

  perform pg_advisory_xact_lock(hashtextextended(p_requester::text || member::text, 2));
  delete from public.link_requests l where l.expires_at <= now() and l.requester_id = p_requester;
  select * into existing from public.link_requests l
   where l.kind = p_kind and l.requester_id = p_requester and l.member_id = member
     and l.class_id is not distinct from p_class_id;
  if existing.id is not null then
    if existing.status = 'declined' then
      raise exception 'You asked % recently. You can ask again later.', member_name using errcode = '42501';
    end if;
    return query select 'pending'::text, existing.id, member_name;
    return;
  end if;
  insert into public.link_requests as l (kind, requester_id, member_id, member_role, class_id)
  values (p_kind, p_requester, member, p_member_role, p_class_id)
  returning l.id into existing.id;
  return query select 'pending'::text, existing.id, member_name;
end
$$;

-- The requests waiting for the caller's answer, with who asks.
create function public.my_link_requests()
  returns table (id uuid, kind text, requester_name text, requester_role text, class_name text,
                 created_at timestamptz, expires_at timestamptz)
  language sql stable security definer
  set search_path = ''
as $$
  select l.id, l.kind, p.display_name, p.role, c.name, l.created_at, l.expires_at
    from public.link_requests l
    join public.profiles p on p.id = l.requester_id
    left join public.classes c on c.id = l.class_id
   where l.member_id = private.require_user() and l.status = 'pending' and l.expires_at > now()
   order by l.created_at, l.id
$$;

-- The caller's own requests still waiting: the member's display name only.
create function public.my_sent_link_requests()
  returns table (id uuid, kind text, member_name text, member_role text, class_id uuid,
                 created_at timestamptz, expires_at timestamptz)
  language sql stable security definer
  set search_path = ''
as $$
  select l.id, l.kind, p.display_name, l.member_role, l.class_id, l.created_at, l.expires_at
    from public.link_requests l
    join public.profiles p on p.id = l.member_id
   where l.requester_id = private.require_user() and l.status = 'pending' and l.expires_at > now()
   order by l.created_at, l.id
$$;

-- The member's answer. Accepting makes the link (for a class, the homework
-- rows follow; for a school student, a seat is taken); declining keeps the
-- asker from asking again until the request expires.
create function public.answer_link_request(p_request_id uuid, p_accept boolean) returns text
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me uuid := private.require_user();
  r public.link_requests;
begin
  select * into r from public.link_requests l
   where l.id = p_request_id and l.member_id = me and l.status = 'pending' and l.expires_at > now()
     for update;
  if r.id is null then
    raise exception 'That request is no longer waiting for an answer.' using errcode = 'P0002';
  end if;
  if not coalesce(p_accept, false) then
    update public.link_requests set status = 'declined', expires_at = now() + interval '30 days'
     where id = r.id;
    return 'declined';
  end if;
  if r.kind = 'parent' then
    insert into public.parent_child_links (parent_id, child_id) values (r.requester_id, me)
    on conflict do nothing;
  elsif r.kind = 'class' then
    if not exists (select 1 from public.teacher_class_students where class_id = r.class_id and student_id = me) then
      insert into public.teacher_class_students (class_id, student_id) values (r.class_id, me);
    end if;
  else
    if not exists (select 1 from public.school_members where school_id = r.requester_id and member_id = me) then
      insert into public.school_members (school_id, member_id, member_role)
      values (r.requester_id, me, r.member_role);
    end if;
  end if;
  delete from public.link_requests where id = r.id;
  return 'accepted';
end
$$;

-- The asker takes a waiting request back.
create function public.cancel_link_request(p_request_id uuid) returns void
  language plpgsql security definer
  set search_path = ''
as $$
begin
  delete from public.link_requests
   where id = p_request_id and requester_id = private.require_user() and status = 'pending';
  if not found then
    raise exception 'That request is no longer waiting for an answer.' using errcode = 'P0002';
  end if;
end
$$;

-- "parent-add-child", mode "link": now a request the child answers.
drop function private.parent_link_child(uuid, text);

-- Rosters change only through the requests above and the service.
drop policy roster_insert on public.teacher_class_students;
revoke insert on public.teacher_class_students from authenticated;
drop policy school_members_insert on public.school_members;
revoke insert on public.school_members from authenticated;

-- Sharing a conversation no longer opens a profile: members read each
-- other's display name and role through conversation_member_names.
create or replace function private.related_profile_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select s.student_id
    from public.teacher_class_students s join public.classes c on c.id = s.class_id
   where c.teacher_id = auth.uid()
  union
  select hs.student_id
    from public.homework_submissions hs join public.homework h on h.id = hs.homework_id
   where h.teacher_id = auth.uid()
  union
  select child_id from public.parent_child_links where parent_id = auth.uid()
  union
  select member_id from public.school_members where school_id = auth.uid()
  union
  select subscriber_id from public.commission_ledger
   where agent_id = auth.uid() and subscriber_id is not null
$$;

create function public.conversation_member_names(target_conversation_id uuid)
  returns table (member_id uuid, display_name text, role text)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  if not exists (select 1 from public.conversation_members c
                  where c.conversation_id = target_conversation_id and c.member_id = private.require_user()) then
    raise exception 'That conversation is not one of yours.' using errcode = '42501';
  end if;
  return query
  select m.member_id, p.display_name, p.role
    from public.conversation_members m
    join public.profiles p on p.id = m.member_id
   where m.conversation_id = target_conversation_id
   order by m.joined_at, m.member_id;
end
$$;

-- Awards by teachers and parents: their own class students or linked
-- children, a positive amount of at most 100 XP a row. Self-awards keep their
-- fixed categories and amounts and are tied below to the rows they reward.
drop policy xp_events_insert on public.xp_events;
create policy xp_events_insert on public.xp_events for insert to authenticated
  with check (
    awarded_by = (select auth.uid())
    and (
      (student_id = (select auth.uid())
       and (select private.caller_role()) = 'student'
       and ((category = 'vocab_word_added' and amount = 5)
            or (category = 'belief_reason_added' and amount in (3, 6, 9))))
      or (amount <= 100
          and (((select private.caller_role()) = 'teacher'
                and student_id in (select private.taught_student_ids()))
               or ((select private.caller_role()) = 'parent'
                   and student_id in (select private.child_ids()))))));

-- What each self-award paid for: a vocabulary word (by its text, so a word
-- deleted and saved again earns nothing more) or a belief reason.
create table private.self_award_sources (
  student_id uuid not null references public.profiles (id) on delete cascade,
  source_key text not null,
  xp_event_id uuid not null,
  primary key (student_id, source_key)
);

-- A self-award pays for as many unrewarded words or reasons as it names and
-- as the student has; with none left it is skipped, so the exercise that
-- asked still finishes.
create function private.self_award_claim() returns trigger
  language plpgsql security definer
  set search_path = ''
as $$
declare
  unit integer;
  keys text[];
begin
  if new.awarded_by is distinct from new.student_id then
    return new;
  end if;
  unit := case new.category when 'vocab_word_added' then 5 when 'belief_reason_added' then 3 end;
  if unit is null or new.amount not in (unit, 2 * unit, 3 * unit)
     or (new.category = 'vocab_word_added' and new.amount <> unit) then
    return new; -- as asked, for the row rules to refuse
  end if;
  perform pg_advisory_xact_lock(hashtextextended(new.student_id::text, 3));
  if new.category = 'vocab_word_added' then
    select array_agg(k order by created_at) into keys from (
      select k, min(created_at) as created_at from (
        select 'word:' || lower(btrim(w.word)) as k, w.created_at
          from public.vocab_words w where w.student_id = new.student_id) s
       where not exists (select 1 from private.self_award_sources a
                          where a.student_id = new.student_id and a.source_key = s.k)
       group by k
       order by min(created_at) desc
       limit new.amount / unit) picked;
  else
    select array_agg(k) into keys from (
      select 'reason:' || r.id::text as k
        from public.belief_reasons r join public.beliefs b on b.id = r.belief_id
       where b.student_id = new.student_id
         and not exists (select 1 from private.self_award_sources a
                          where a.student_id = new.student_id and a.source_key = 'reason:' || r.id::text)
       order by r.created_at desc, r.id
       limit new.amount / unit) picked;
  end if;
  if coalesce(cardinality(keys), 0) = 0 then
    return null;
  end if;
  insert into private.self_award_sources (student_id, source_key, xp_event_id)
  select new.student_id, k, new.id from unnest(keys) k;
  new.amount := unit * cardinality(keys);
  return new;
end
$$;

create trigger xp_events_self_award
  before insert on public.xp_events
  for each row execute function private.self_award_claim();

-- New functions in "private" are the service's alone, like the others.
do $$
declare
  f regprocedure;
begin
  for f in select p.oid::regprocedure from pg_proc p where p.pronamespace = 'private'::regnamespace
  loop
    execute format('revoke execute on function %s from public', f);
    execute format('grant execute on function %s to service_role', f);
  end loop;
end
$$;
grant execute on function
  private.caller_role(), private.is_admin(), private.taught_class_ids(), private.taught_student_ids(),
  private.child_ids(), private.enrolled_class_ids(), private.children_class_ids(),
  private.set_homework_ids(), private.conversation_ids(), private.related_profile_ids(),
  private.homework_has_student(uuid, uuid)
  to authenticated;

revoke execute on function
  public.my_link_requests(), public.my_sent_link_requests(), public.answer_link_request(uuid, boolean),
  public.cancel_link_request(uuid), public.conversation_member_names(uuid)
  from public;
grant execute on function
  public.my_link_requests(), public.my_sent_link_requests(), public.answer_link_request(uuid, boolean),
  public.cancel_link_request(uuid), public.conversation_member_names(uuid)
  to authenticated, service_role;
